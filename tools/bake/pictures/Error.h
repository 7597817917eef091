#pragma once

#include <stdexcept>
#include <string>

namespace pimsy::bake {

/// A fault in the sources, worded for the artist: where it is, then what is wrong.
class Error : public std::runtime_error {
public:
    Error(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

} // namespace pimsy::bake
