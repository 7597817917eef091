# Fails when an include under src/ points the wrong way. Run as: cmake -DSOURCES=<src> -P CheckIncludes.cmake

cmake_minimum_required(VERSION 3.25)

# From the bottom up; folders joined by "+" share a layer. A file may include its own layer and those below it.
set(layers
    core
    platform
    engine
    game/bridges+game/path+game/util+game/events+game/assets+game/manager
    game/manager/holdings
    game/net
    game/manager/online
    game/objects
    game/ui
    game/screens
    game)

# These stand beside the game, and may include only themselves and the folders named.
set(sees_desktop core platform engine)
set(sees_embedded core platform)
set(sees_server core)

# What only a platform or the server may use.
set(native "^(SDL|GL|curl|SQLite|sqlite|httplib)")

# The layer of the longest folder that holds the path; 99 beside the game.
function(layer_of path result)
    set(found 99)
    set(longest 0)
    set(index 0)
    foreach(layer ${layers})
        string(REPLACE "+" ";" folders ${layer})
        foreach(folder ${folders})
            string(LENGTH ${folder} length)
            if(path MATCHES "^${folder}/" AND length GREATER longest)
                set(found ${index})
                set(longest ${length})
            endif()
        endforeach()
        math(EXPR index "${index} + 1")
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
foreach(file ${files})
    string(REGEX MATCH "^[a-z]+" top ${file})
    set(visible ${top} ${sees_${top}})
    layer_of(${file} own)
    file(STRINGS ${SOURCES}/${file} lines REGEX "^#include")
    foreach(line ${lines})
        string(REGEX REPLACE "^#include [\"<]([^\">]+).*" "\\1" included "${line}")
        string(REGEX MATCH "^[a-z]+" included_top ${included})
        layer_of(${included} other)
        if(NOT EXISTS ${SOURCES}/${included})
            if(included MATCHES "${native}" AND NOT DEFINED sees_${top})
                message(SEND_ERROR "${file} includes the native header ${included}")
            endif()
        elseif(DEFINED sees_${top} AND NOT included_top IN_LIST visible OR other GREATER own)
            message(SEND_ERROR "${file} includes ${included}, which lies above it")
        endif()
    endforeach()
endforeach()
