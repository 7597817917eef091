/*
 * Finds a factory by name in a table built on the first call, and throws for an unknown name
 * before any target is made.
 */
#include "fuzz/Target.h"

#include <map>
#include <stdexcept>

namespace pimsy::fuzz {

std::unique_ptr<Target> makeTarget(std::string_view name) {
    static const std::map<std::string_view, std::unique_ptr<Target> (*)()> makers{
        {"saves", saves}, {"answers", answers}, {"requests", requests}};
    if (!makers.contains(name))
        throw std::invalid_argument("the fuzz targets are saves, answers and requests");
    return makers.at(name)();
}

} // namespace pimsy::fuzz
