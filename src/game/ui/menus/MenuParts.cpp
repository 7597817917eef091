/*
 * Small builders that the menus share, which add a child to a parent and hand it back for further
 * setup, together with the texts for an animal and a wait for the save flag.
 */
#include "game/ui/menus/MenuParts.h"

#include "engine/tween/Tween.h"
#include "game/manager/holdings/AnimalData.h"
#include "game/net/ConnectMgr.h"
#include "game/util/Language.h"

#include <fmt/core.h>

namespace pimsy {

MovieClip& addPicture(Sprite& parent, Point position, const TextureAtlas& atlas, std::string_view clip,
                      int frame) {
    auto& picture = parent.addAt<MovieClip>(position, atlas.clip(clip));
    picture.setFrame(frame);
    return picture;
}

MovieClip& addCaption(Sprite& parent, Point position, const TextureAtlas& atlas, std::string_view clip) {
    MovieClip& caption = addPicture(parent, position, atlas, clip, languageFrame());
    caption.touchable = false;
    return caption;
}

NumObj& addNumber(Sprite& parent, Point position, int digits, std::string_view strip, NumObj::Atlas atlas) {
    auto& number = parent.addAt<NumObj>(position, digits, NumObj::Zeros::Hidden, strip, atlas);
    number.pivot = {number.bounds().right(), number.bounds().centre().y};
    return number;
}

TextField& addLabel(Sprite& parent, Point position, double width, double size, std::string text) {
    const TextStyle style{.size = size, .bold = true, .shrinkToFit = true};
    // The field is half as high again as the letters, so size 12 gets a height of 18.
    return centred(parent.addAt<TextField>(position, width, size * 1.5, style, std::move(text)));
}

std::string nameText(const MyAnimalData& animal) {
    return isKorean() ? animal.getKname() : animal.getEname();
}

std::string levelText(const MyAnimalData& animal) {
    return animal.level() == MAX_ANIMAL_LEVEL ? "LV.MAX"
                                              : fmt::format("LV.{}/{}", animal.level(), MAX_ANIMAL_LEVEL);
}

// Each look that finds the flag unset books the next one in `owner`, so a delay of 1 and an
// interval of 0.5 look at 1, 1.5, 2 and so on. `owner` is held by reference and must outlive the
// wait. `saved` is handed on as a copy, since the lambda cannot move from its own capture.
void awaitSave(Handles& owner, double delay, double interval, std::function<void()> saved) {
    owner += delayedCall(delay, [&owner, interval, saved = std::move(saved)] {
        if (ConnectMgr::getInstance().getSaveFlag())
            saved();
        else
            awaitSave(owner, interval, interval, saved);
    });
}

} // namespace pimsy
