#pragma once

#include "bake/sound/Score.h"

#include <algorithm>
#include <map>
#include <optional>

namespace pimsy::sound {

/// One word of a score and where it stands.
struct Word {
    std::string text;
    std::string place;

    [[noreturn]] void fail(const std::string& problem) const { throw ScoreError(place, problem); }
    [[nodiscard]] Word with(std::string piece) const { return {std::move(piece), place}; }
    [[nodiscard]] std::vector<Word> pieces(char separator) const;
    [[nodiscard]] double number(double least, double most) const;
    [[nodiscard]] int whole(int least, int most) const;

    /// The value that a table of (name, value) pairs has for this word; `kind` names it in the error.
    template <class Table>
    [[nodiscard]] const auto& lookUp(const Table& table, const std::string& kind) const {
        const auto found = std::ranges::find_if(table, [&](const auto& row) { return row.first == text; });
        if (found == std::end(table))
            fail("unknown " + kind + " '" + text + "'");
        return found->second;
    }
};

/// A keyword with the words and `name=value` settings after it. Reading a setting uses it up, so that
/// misspelt ones are left over.
struct Statement {
    Word keyword;
    std::vector<Word> words;
    std::map<std::string, Word> settings;

    [[nodiscard]] Word takeName();
    [[nodiscard]] std::optional<Word> take(const std::string& setting);
    [[nodiscard]] Word require(const std::string& setting);
    [[nodiscard]] double number(const std::string& setting, double fallback, double least, double most);
    void rejectLeftovers() const;
};

/// A statement starts at the margin and runs on over the indented lines below it.
[[nodiscard]] std::vector<Statement> readStatements(std::string_view text, const std::string& fileName);

} // namespace pimsy::sound
