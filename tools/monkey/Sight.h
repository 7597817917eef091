#pragma once

#include <set>
#include <string>
#include <vector>

namespace pimsy {
class DisplayObject;
}

namespace pimsy::monkey {

/// Whatever is on show and listens to touches, though something else may cover it.
[[nodiscard]] std::vector<DisplayObject*> controls();

/// The name of its picture, or empty.
[[nodiscard]] std::string frameOf(const DisplayObject& control);

/// The same for controls that are alike, such as the rows of a list.
[[nodiscard]] std::string kindOf(const DisplayObject& control);

/// The class names of the popups on show.
[[nodiscard]] std::set<std::string> popups();

} // namespace pimsy::monkey
