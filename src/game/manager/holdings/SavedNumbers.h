#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pimsy {

/// Whole numbers joined by ",". An entry keeps the text that it was read as until it is set.
class SavedNumbers {
public:
    SavedNumbers() = default;
    explicit SavedNumbers(std::string_view text);

    /// 0 for an entry that is missing or not a number.
    [[nodiscard]] int get(int index) const;

    /// Lengthens the list with zeros as needed.
    void set(int index, int value);

    /// Cuts the list, or lengthens it with zeros.
    void resize(int count);

    [[nodiscard]] std::string text() const;

private:
    std::vector<std::string> _entries;
};

} // namespace pimsy
