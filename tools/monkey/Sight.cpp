/*
 * Finds what a player could touch on screen and which popups are open. The queries for controls
 * and popups walk the stage and then the overlay afresh on each call, and a visitor decides at
 * each object whether its children are looked at too. Kinds are told apart by dynamic type, and
 * class names come out without their namespace.
 */
#include "monkey/Sight.h"

#include "engine/Engine.h"
#include "engine/scene/Button.h"
#include "game/manager/online/AdIxoImage.h"
#include "game/screens/zoo/ZooMap.h"
#include "game/ui/PopTerms.h"
#include "game/ui/Popup.h"

#include <cxxabi.h>

namespace pimsy::monkey {
namespace {

/// Walks what is visible. `visit` tells whether to go on into the object.
void walk(DisplayObject& object, const auto& visit) {
    if (!object.visible || !visit(object))
        return;
    if (const auto* sprite = dynamic_cast<Sprite*>(&object))
        for (DisplayObject* child : sprite->children())
            walk(*child, visit);
}

void walkScene(const auto& visit) {
    walk(engine().stage, visit);
    walk(engine().overlay, visit);
}

template <typename... Kinds>
bool isAnyOf(const DisplayObject& object) {
    // A subclass of a listed kind matches too.
    return (dynamic_cast<const Kinds*>(&object) || ...);
}

std::string className(const DisplayObject& object) {
    // The demangler allocates with malloc, so the name must go back through free.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view qualified = name.get();
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

} // namespace

std::vector<DisplayObject*> controls() {
    std::vector<DisplayObject*> found;
    walkScene([&found](DisplayObject& object) {
        const auto* button = dynamic_cast<Button*>(&object);
        // A button counts by `triggered` alone, even if something listens to its `touched`.
        if (object.touchable && (button ? button->triggered.hasListeners() : object.touched.hasListeners()))
            found.push_back(&object);
        // An untouchable object shuts out its children, while a touchable one without listeners is
        // still searched.
        return object.touchable;
    });
    return found;
}

std::string frameOf(const DisplayObject& control) {
    const auto* image = dynamic_cast<const Image*>(&control);
    return image && image->picture() ? image->picture()->name : "";
}

std::string kindOf(const DisplayObject& control) {
    return className(control) + frameOf(control);
}

std::set<std::string> popups() {
    std::set<std::string> found;
    walkScene([&found](const DisplayObject& object) {
        const bool popup = isAnyOf<Popup, PopTerms, AdIxoImage>(object);
        if (popup)
            found.insert(className(object));
        // Nothing inside a popup is searched, so one nested in another is not reported.
        return !popup && !isAnyOf<ZooMap>(object);
    });
    return found;
}

} // namespace pimsy::monkey
