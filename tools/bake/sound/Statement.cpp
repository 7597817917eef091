/*
 * Splits a score into statements and hands out their parts with range checks. readStatements cuts
 * the lines into words, and append sorts these into plain words and settings. The take functions
 * remove what they return, so rejectLeftovers must come last. Every word carries its place, and
 * words derived from it inherit that, so an error points to the line where the text stands.
 */
#include "bake/sound/Statement.h"

#include "core/Numbers.h"
#include "core/Text.h"

#include <fmt/format.h>

#include <cctype>
#include <sstream>

namespace pimsy::sound {

namespace {

// Splits at the first '=': "pitch=200,400" becomes the setting "pitch" with the value "200,400".
void append(Statement& statement, const Word& word) {
    const auto equals = word.text.find('=');
    if (equals == std::string::npos) {
        statement.words.push_back(word);
        return;
    }
    const std::string name = word.text.substr(0, equals);
    if (!statement.settings.emplace(name, word.with(word.text.substr(equals + 1))).second)
        word.fail("'" + name + "' is set twice");
}

} // namespace

std::vector<Word> Word::pieces(char separator) const {
    std::vector<Word> result;
    for (const std::string& piece : split(text, separator))
        result.push_back(with(piece));
    return result;
}

double Word::number(double least, double most) const {
    const auto value = parseNumber(text);
    if (!value || *value < least || *value > most)
        fail(fmt::format("'{}' is not a number from {} to {}", text, least, most));
    return *value;
}

// The range check comes first, so the value is known to fit an int before it is converted.
int Word::whole(int least, int most) const {
    const double value = number(least, most);
    if (value != toInt(value))
        fail("'" + text + "' is not a whole number");
    return toInt(value);
}

Word Statement::takeName() {
    if (words.empty())
        keyword.fail("'" + keyword.text + "' needs a name");
    Word name = words.front();
    words.erase(words.begin());
    return name;
}

// Extracting removes the entry, so a second call for the same setting finds nothing.
std::optional<Word> Statement::take(const std::string& setting) {
    const auto node = settings.extract(setting);
    return node ? std::optional(node.mapped()) : std::nullopt;
}

Word Statement::require(const std::string& setting) {
    const auto value = take(setting);
    if (!value)
        keyword.fail("'" + keyword.text + "' needs '" + setting + "='");
    return *value;
}

// The fallback is returned as it is, without a range check.
double Statement::number(const std::string& setting, double fallback, double least, double most) {
    const auto value = take(setting);
    return value ? value->number(least, most) : fallback;
}

// With several unknown settings, the alphabetically first is reported, since the map is sorted by
// name.
void Statement::rejectLeftovers() const {
    if (!settings.empty())
        settings.begin()->second.fail("'" + keyword.text + "' has no setting '" + settings.begin()->first +
                                      "'");
    if (!words.empty())
        words.front().fail("unexpected '" + words.front().text + "'");
}

std::vector<Statement> readStatements(std::string_view text, const std::string& fileName) {
    std::vector<Statement> statements;
    int lineNumber = 0;
    for (const std::string& line : split(text, '\n')) {
        Word word{.place = fmt::format("{}:{}", fileName, ++lineNumber)};
        // Only a line's first word can open a statement, and only at the margin. Blank lines and
        // comments do not end one, so indented lines after them still belong to it.
        bool opens = !line.empty() && !std::isspace(static_cast<unsigned char>(line.front()));
        // Only a word that begins with '#' starts a comment: elsewhere it is a sharp.
        for (std::istringstream in(line); in >> word.text && word.text.front() != '#'; opens = false) {
            if (opens)
                statements.push_back({.keyword = word});
            else if (statements.empty())
                word.fail("an indented line with nothing to continue");
            else
                append(statements.back(), word);
        }
    }
    return statements;
}

} // namespace pimsy::sound
