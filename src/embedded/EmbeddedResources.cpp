/*
 * Looks through the linked files for one of exactly this name, and throws an error naming it if
 * none matches.
 */
#include "embedded/EmbeddedResources.h"

#include <stdexcept>
#include <string>

namespace pimsy {

std::string_view EmbeddedResources::read(std::string_view name) const {
    for (const File& file : files())
        if (file.name == name)
            return file.bytes;
    throw std::out_of_range("There is no embedded file \"" + std::string(name) + "\"");
}

} // namespace pimsy
