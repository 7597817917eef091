# Compiler settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

set(PIMSY_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
set(PIMSY_BAKED_ASSETS "" CACHE PATH "Embed the assets that another build has baked here, instead of baking")

# Fused multiply-add would make a seeded day differ between processors.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror -ffp-contract=off)
# Designated initializers leave members at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports overlapping copies inside std::string that do not exist.
    add_compile_options(-Wno-restrict)
endif()

if(PIMSY_SANITIZE)
    add_compile_options(-fsanitize=${PIMSY_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${PIMSY_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    # Left to fork, mold returns while it still holds the program open, and a baker run next is "busy".
    add_link_options(-fuse-ld=mold LINKER:--no-fork)
endif()
