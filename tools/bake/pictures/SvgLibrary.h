#pragma once

#include "bake/pictures/Files.h"
#include "core/Geometry.h"

#include <pugixml.hpp>

#include <map>
#include <optional>

namespace pimsy::bake {

/// The SVG sources, each parsed once, when it is first asked for. Nodes live as long as the library.
class SvgLibrary {
public:
    /// The file's `svg` element.
    [[nodiscard]] pugi::xml_node open(const Path& file);

    /// The element that "#id" or "other.svg#id" names when written in `file`; an error starts with `where`.
    [[nodiscard]] pugi::xml_node find(std::string_view reference, const Path& file, const std::string& where);

    /// The same for a reference written on an element.
    [[nodiscard]] pugi::xml_node find(std::string_view reference, pugi::xml_node from);

    [[nodiscard]] const Path& fileOf(pugi::xml_node node) const { return documentOf(node).path; }

    /// "file:line (#id)", with the nearest id or frame name at or above the node.
    [[nodiscard]] std::string where(pugi::xml_node node) const;

    /// An attribute of the form "x y width height"; none when it is absent.
    [[nodiscard]] std::optional<Rect> rectangle(pugi::xml_node node, const char* attribute) const;

private:
    struct Document {
        Path path;
        std::vector<std::ptrdiff_t> lineStarts;
        pugi::xml_document xml;
        std::map<std::string, pugi::xml_node, std::less<>> ids;

        [[nodiscard]] std::string place(std::ptrdiff_t offset) const;
    };

    const Document& load(const Path& file);
    void index(Document& document, pugi::xml_node element);
    [[nodiscard]] const Document& documentOf(pugi::xml_node node) const { return *_owners.at(node.root()); }

    std::map<Path, Document> _documents;
    std::map<pugi::xml_node, const Document*> _owners;
};

/// The words of an attribute, set apart by blanks or commas.
[[nodiscard]] std::vector<std::string> words(std::string_view text);

} // namespace pimsy::bake
