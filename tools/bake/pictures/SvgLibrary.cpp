/*
 * Loads SVG files on demand and resolves references between them. `load` parses a file, records
 * its line starts and owner, and has `index` check the tree and collect its ids; `find` then looks
 * ids up there. Error places come from the same records, which is why `load` fills them in a fixed
 * order.
 */
#include "bake/pictures/SvgLibrary.h"

#include "bake/pictures/Error.h"
#include "core/Numbers.h"
#include "core/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace pimsy::bake {

pugi::xml_node SvgLibrary::open(const Path& file) {
    return load(file).xml.document_element();
}

pugi::xml_node SvgLibrary::find(std::string_view reference, const Path& file, const std::string& where) {
    const std::size_t mark = reference.rfind('#');
    if (mark == std::string_view::npos)
        throw Error(where, fmt::format("the reference \"{}\" has no #id", reference));
    // "#id" stays in `file`; "other.svg#id" is taken relative to the folder of `file`, not to the
    // working directory.
    const Path target =
        mark == 0 ? file : (file.parent_path() / reference.substr(0, mark)).lexically_normal();
    // Testing here lets the error name the place of the reference.
    if (!_documents.contains(target) && !is_regular_file(target))
        throw Error(where, fmt::format("there is no file {}", target.string()));
    const auto& ids = load(target).ids;
    const auto found = ids.find(reference.substr(mark + 1));
    if (found == ids.end())
        throw Error(where, fmt::format("there is no {} in {}", reference.substr(mark), target.string()));
    return found->second;
}

pugi::xml_node SvgLibrary::find(std::string_view reference, pugi::xml_node from) {
    return find(reference, fileOf(from), where(from));
}

std::string SvgLibrary::where(pugi::xml_node node) const {
    // Taken before the loop moves `node` upwards: the line is that of the element itself, even
    // when the id comes from an ancestor.
    const std::string place = documentOf(node).place(node.offset_debug());
    for (; node; node = node.parent()) {
        if (const auto id = node.attribute("id"))
            return fmt::format("{} (#{})", place, id.value());
        if (const auto frame = node.attribute("data-frame"))
            return fmt::format("{} ({})", place, frame.value());
    }
    return place;
}

std::optional<Rect> SvgLibrary::rectangle(pugi::xml_node node, const char* attribute) const {
    if (!node.attribute(attribute))
        return std::nullopt;
    const auto pieces = words(node.attribute(attribute).value());
    std::vector<double> numbers;
    for (const auto& piece : pieces)
        if (const auto number = parseNumber(piece))
            numbers.push_back(*number);
    // Both counts matter, since words that are not numbers were dropped: "0 0 9 9 x" has four
    // numbers but five pieces. A width or height of zero passes, while an attribute that is
    // present but empty throws.
    if (pieces.size() != 4 || numbers.size() != 4 || numbers[2] < 0 || numbers[3] < 0)
        throw Error(where(node), fmt::format("{} must be \"x y width height\"", attribute));
    return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string SvgLibrary::Document::place(std::ptrdiff_t offset) const {
    return fmt::format("{}:{}", path.string(),
                       std::ranges::upper_bound(lineStarts, offset) - lineStarts.begin());
}

const SvgLibrary::Document& SvgLibrary::load(const Path& file) {
    const Path path = absolute(file).lexically_normal();
    // A `std::map` never moves its elements, so the pointers in `_owners` and the references
    // returned here outlast later loads.
    const auto [entry, isNew] = _documents.try_emplace(path);
    Document& document = entry->second;
    if (!isNew)
        return document;

    const std::string text = readFile(path);
    // The path and line starts must be set before parsing, because the error for broken XML calls
    // `place`, which reads both.
    document.path = path;
    document.lineStarts = {0};
    for (std::ptrdiff_t i = 0; i < std::ssize(text); ++i)
        if (text[i] == '\n')
            document.lineStarts.push_back(i + 1);
    // A blank between two tspans is part of the text.
    const auto parsed = document.xml.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed)
        throw Error(document.place(parsed.offset), fmt::format("broken XML: {}", parsed.description()));
    // Must come before `index`, whose errors call `where`, and that finds the document through
    // `_owners`.
    _owners[document.xml] = &document;
    index(document, document.xml.document_element());
    return document;
}

void SvgLibrary::index(Document& document, pugi::xml_node element) {
    if (element.name() == std::string_view("style"))
        throw Error(where(element), "style sheets are not read; use attributes");
    // Looking up by name yields the first attribute of that name, so a repeated one differs from
    // what is found.
    for (const auto attribute : element.attributes())
        if (element.attribute(attribute.name()) != attribute)
            throw Error(where(element), fmt::format("the attribute {} is given twice", attribute.name()));
    if (const auto id = element.attribute("id"); id && !document.ids.emplace(id.value(), element).second)
        throw Error(where(element), "this id is already used in the file");
    for (const auto child : element.children())
        index(document, child);
}

std::vector<std::string> words(std::string_view text) {
    std::string spaced(text);
    // Commas become blanks, and the empty pieces between neighbouring blanks are erased, so "1, 2"
    // gives two words.
    std::ranges::replace(spaced, ',', ' ');
    auto pieces = split(spaced, ' ');
    std::erase(pieces, "");
    return pieces;
}

} // namespace pimsy::bake
