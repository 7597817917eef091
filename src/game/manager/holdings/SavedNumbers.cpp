/*
 * Keeps a comma-separated list of numbers as text and converts one entry at a time, so entries
 * that were not set are joined again as they were read.
 */
#include "game/manager/holdings/SavedNumbers.h"

#include "core/Numbers.h"
#include "core/Text.h"

namespace pimsy {

SavedNumbers::SavedNumbers(std::string_view text) {
    if (!text.empty())
        _entries = split(text, ',');
}

int SavedNumbers::get(int index) const {
    return index >= 0 && index < std::ssize(_entries) ? readInt(_entries[index]) : 0;
}

void SavedNumbers::set(int index, int value) {
    if (index >= std::ssize(_entries))
        resize(index + 1);
    // A negative index skips the resize and makes at() throw std::out_of_range.
    _entries.at(index) = std::to_string(value);
}

void SavedNumbers::resize(int count) {
    _entries.resize(count, "0");
}

std::string SavedNumbers::text() const {
    return join(_entries, ",");
}

} // namespace pimsy
