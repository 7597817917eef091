#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pimsy::bake {

struct Declaration {
    std::string name;
    std::string value;
};

/// Custom properties by name, dashes included.
using Variables = std::map<std::string, std::string, std::less<>>;

/// The "name: value" pairs of a `style` attribute.
[[nodiscard]] std::vector<Declaration> parseStyle(std::string_view style);

/// Whether children take this presentation attribute over from their parent.
[[nodiscard]] bool isInherited(std::string_view property);

/// Puts each var()'s value or fallback in its place. Throws `std::invalid_argument` when it has neither.
[[nodiscard]] std::string substituteVariables(std::string_view value, const Variables& variables);

/// Replaces the target of each url() by what `change` makes of it.
[[nodiscard]] std::string changeUrls(std::string_view value,
                                     const std::function<std::string(std::string_view)>& change);

} // namespace pimsy::bake
