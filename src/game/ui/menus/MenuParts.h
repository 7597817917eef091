#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/MovieClip.h"
#include "engine/scene/TextField.h"
#include "game/assets/Assets.h"
#include "game/objects/widgets/NumObj.h"

// What the menus are put together from.

namespace pimsy {

class MyAnimalData;

/// How long a menu takes to open or to close.
inline constexpr double MENU_SECONDS = 0.3;

/// Adds the clip, stopped on that frame, with its origin at the position.
MovieClip& addPicture(Sprite& parent, Point position, const TextureAtlas& atlas, std::string_view clip,
                      int frame = 0);

/// As `addPicture`, in the player's language. Touches pass through it.
MovieClip& addCaption(Sprite& parent, Point position, const TextureAtlas& atlas, std::string_view clip);

/// Adds a number without leading zeros whose right edge has its middle at the position.
NumObj& addNumber(Sprite& parent, Point position, int digits, std::string_view strip,
                  NumObj::Atlas atlas = NumObj::Atlas::Commons);

/// Adds one line of bold text, centred on the position, that shrinks to fit the width.
TextField& addLabel(Sprite& parent, Point position, double width, double size, std::string text = "");

/// Makes the object's position that of its middle.
template <typename T>
T& centred(T& object) {
    object.centrePivot();
    return object;
}

[[nodiscard]] std::string nameText(const MyAnimalData& animal);

/// "LV.3/10", or "LV.MAX".
[[nodiscard]] std::string levelText(const MyAnimalData& animal);

/// Looks at the server client's save flag after `delay` seconds, and then every `interval`, until it is set.
/// Clearing `owner` ends the wait.
void awaitSave(Handles& owner, double delay, double interval, std::function<void()> saved);

} // namespace pimsy
