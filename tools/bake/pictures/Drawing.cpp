/*
 * Turns elements of the SVG sources into one self-contained piece of SVG text. flatten sends each
 * element through a single Flattener, which rebuilds its ancestors as nested groups and then
 * copies its subtree, with a group around a copied target in place of each use. What a url() or
 * another href names goes into one shared defs under a fresh id. Variables travel down the
 * recursion, each level resolving its own values before its children are copied.
 */
#include "bake/pictures/Drawing.h"

#include "bake/pictures/Error.h"
#include "bake/pictures/Style.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace pimsy::bake {

namespace {

using Node = pugi::xml_node;
using Names = std::set<std::string_view>;

/// Elements that show nothing where they stand; those that are referred to are copied then.
const Names UNSEEN = {"defs",    "symbol", "linearGradient", "radialGradient", "clipPath", "mask",
                      "pattern", "filter", "marker",         "title",          "desc",     "metadata"};
const Names TEXTS = {"text", "tspan", "textPath"};
const Names PLACEMENT = {"transform", "x", "y", "width", "height", "viewBox", "href", "xlink:href"};

std::string_view hrefOf(Node element) {
    return element.attribute("href").as_string(element.attribute("xlink:href").value());
}

// An id goes because define gives copies new ones, and style because copyProperties rebuilds it.
// The colon also rules out xlink:href, in whose place copy sets a plain href.
bool isBookkeeping(std::string_view name) {
    const bool foreign = name.find(':') != std::string_view::npos && name != "xml:space";
    return foreign || name == "id" || name == "style" || name == "xmlns" || name.starts_with("data-");
}

// Removing first keeps a name from appearing twice, as append_attribute does not look for one that
// is there.
void setAttribute(Node element, const char* name, const std::string& value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

/// A clip path may hold only shapes, so the groups that stand for its `use` elements hand theirs up.
void ungroup(Node clipPath) {
    // A nested group moves up as a shape would, so this loop meets it again and opens it too,
    // until no group is left.
    while (const Node group = clipPath.child("g")) {
        while (Node shape = group.first_child()) {
            for (const auto attribute : group.attributes())
                if (isInherited(attribute.name()) && !shape.attribute(attribute.name()))
                    shape.append_copy(attribute);
            // The group's transform goes first and so stays the outer one: "translate(5 0)" over
            // "scale(2)" becomes "translate(5 0) scale(2)".
            setAttribute(shape, "transform",
                         fmt::format("{} {}", group.attribute("transform").value(),
                                     shape.attribute("transform").value()));
            clipPath.append_move(shape);
        }
        clipPath.remove_child(group);
    }
}

class Flattener {
public:
    explicit Flattener(SvgLibrary& library) : _library(library), _defs(_output.append_child("defs")) {}

    void add(Node element) {
        Variables variables;
        const Node parent = inherit(element.parent(), _output, variables, true);
        copyWhole(element, parent, variables);
    }

    [[nodiscard]] std::string text() const {
        std::ostringstream stream;
        _output.save(stream, "", pugi::format_raw | pugi::format_no_declaration);
        return stream.str();
    }

private:
    /// Nests a group for `ancestor` and each element above it, with what they pass down; gives the innermost.
    Node inherit(Node ancestor, Node parent, Variables& variables, bool withUrls) {
        if (ancestor.type() != pugi::node_element)
            return parent;
        // The recursion comes first so that outer ancestors set their variables before inner ones
        // override them.
        const Node group = inherit(ancestor.parent(), parent, variables, withUrls).append_child("g");
        // Leaving urls out keeps define from calling itself without end for a gradient inside a
        // group that is filled with it; _open cannot catch that, as define calls inherit before
        // copyWhole.
        copyProperties(ancestor, group, variables, [&](const Declaration& property) {
            return isInherited(property.name) &&
                   (withUrls || property.value.find("url(") == std::string::npos);
        });
        return group;
    }

    /// Copies an element that is asked for by name, and so leaves a frame's place on its sheet behind.
    Node copyWhole(Node element, Node parent, const Variables& variables) {
        // _open holds the named elements now being copied, so a symbol that uses itself is caught
        // on the second visit.
        if (std::ranges::find(_open, element) != _open.end())
            throw Error(_library.where(element), "it refers to itself");
        _open.push_back(element);
        const Node copied = copy(element, parent, variables, !element.attribute("data-frame"));
        _open.pop_back();
        return copied;
    }

    // Takes the variables by value, so what this element declares reaches its children but not its
    // siblings.
    Node copy(Node element, Node parent, Variables variables, bool withTransform) {
        const std::string_view tag = element.name();
        // A file's root becomes a plain group, as does a symbol without a viewBox; a symbol with
        // one becomes a nested svg, which keeps the viewBox scaling.
        const bool isSheet = element.parent() == element.root();
        const bool isGroup = tag == "use" || isSheet || (tag == "symbol" && !element.attribute("viewBox"));
        Node copied = parent.append_child(isGroup ? "g" : tag == "symbol" ? "svg" : element.name());
        copyProperties(element, copied, variables, [&](const Declaration& property) {
            return property.name == "transform" ? withTransform
                                                : !isGroup || !PLACEMENT.contains(property.name);
        });
        if (tag == "use") {
            expandUse(element, copied, variables);
            return copied;
        }
        if (const auto href = hrefOf(element); !href.empty())
            setAttribute(copied, "href", define(_library.find(href, element), variables));
        // Gradients and the like are passed over, as define copies those in use. Text and white
        // space are kept only directly inside text elements.
        for (const Node child : element.children()) {
            if (child.type() == pugi::node_element && !UNSEEN.contains(child.name()))
                copy(child, copied, variables, true);
            else if (child.type() != pugi::node_element && TEXTS.contains(tag))
                copied.append_copy(child);
        }
        if (tag == "clipPath")
            ungroup(copied);
        return copied;
    }

    // The offset goes inside the use's own transform: "scale(2)" with an x of 3 becomes "scale(2)
    // translate(3 0)", which puts the target's origin at 6.
    void expandUse(Node use, Node group, const Variables& variables) {
        if (use.attribute("x") || use.attribute("y"))
            setAttribute(group, "transform",
                         fmt::format("{} translate({} {})", group.attribute("transform").value(),
                                     use.attribute("x").as_double(), use.attribute("y").as_double()));
        const Node target = copyWhole(_library.find(hrefOf(use), use), group, variables);
        if (target.attribute("viewBox"))
            for (const char* side : {"width", "height"})
                if (use.attribute(side))
                    setAttribute(target, side, use.attribute(side).value());
    }

    /// Adds the element's custom properties to `variables` and copies its other wanted ones, resolved.
    template <typename Wanted>
    void copyProperties(Node from, Node to, Variables& variables, const Wanted& wanted) try {
        const auto declarations = parseStyle(from.attribute("style").value());
        // A url passed in as a variable still means the file in which it was written.
        const auto anchored = [&](std::string_view url) {
            return _library.fileOf(_library.find(url, from)).string().append(url.substr(url.rfind('#')));
        };
        // All variables are set before any other property is resolved, and each may refer to those
        // declared before it. Its own urls are anchored before the substitution, because values
        // that come from variables are anchored already.
        for (const auto& [name, value] : declarations)
            if (name.starts_with("--"))
                variables[name] = substituteVariables(changeUrls(value, anchored), variables);

        // Here variables go first, so that a url that came in through one is defined too.
        const auto resolved = [&](const std::string& value) {
            return changeUrls(substituteVariables(value, variables), [&](std::string_view url) {
                return define(_library.find(url, from), variables);
            });
        };
        for (const auto attribute : from.attributes())
            if (!isBookkeeping(attribute.name()) && wanted(Declaration{attribute.name(), attribute.value()}))
                setAttribute(to, attribute.name(), resolved(attribute.value()));
        std::string style;
        for (const auto& declaration : declarations)
            if (!declaration.name.starts_with("--") && wanted(declaration))
                style += fmt::format("{}:{};", declaration.name, resolved(declaration.value));
        if (!style.empty())
            setAttribute(to, "style", style);
    } catch (const std::invalid_argument& fault) {
        throw Error(_library.where(from), fault.what());
    }

    /// Copies a gradient, clip path or the like, coloured by its user's variables; gives the copy's "#id".
    std::string define(Node target, const Variables& usersVariables) {
        // The variables are part of the key, as one gradient used with two colours needs two
        // copies.
        if (const auto known = _defined.find({target, usersVariables}); known != _defined.end())
            return known->second;
        Variables own;
        const Node parent = inherit(target.parent(), _defs, own, false);
        Variables variables = usersVariables;
        // merge adds only absent names, so the user's value beats one from the target's ancestors;
        // what the target itself declares beats both, in copy.
        variables.merge(own);
        const Node copied = copyWhole(target, parent, variables);
        // Numbered after the copy, which may define others: when the first gradient's href names
        // another, that other is d0 and the first is d1.
        const std::string id = fmt::format("d{}", _defined.size());
        setAttribute(copied, "id", id);
        return _defined[{target, usersVariables}] = "#" + id;
    }

    SvgLibrary& _library;
    // Must stay declared before _defs, which the constructor creates inside it.
    pugi::xml_document _output;
    Node _defs;
    std::map<std::pair<Node, Variables>, std::string> _defined;
    std::vector<Node> _open;
};

} // namespace

// One Flattener serves all the elements, so they share definitions and ids stay unique within the
// text.
Drawing flatten(SvgLibrary& library, std::span<const pugi::xml_node> elements) {
    Flattener flattener(library);
    for (const Node element : elements)
        flattener.add(element);
    return {flattener.text(), elements.empty() ? "" : library.where(elements.front())};
}

} // namespace pimsy::bake
