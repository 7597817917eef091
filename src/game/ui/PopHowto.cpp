/*
 * Builds the help page once, in the constructor, and leaves opening it to init(). The back button
 * asks the scene root to hide the popup instead of dismissing it here.
 */
#include "game/ui/PopHowto.h"

#include "engine/scene/MovieClip.h"
#include "game/assets/Assets.h"
#include "game/assets/Buttons.h"
#include "game/events/SceneRoot.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Language.h"

namespace pimsy {
namespace {

constexpr Point BOARD_AT{16, 74};
constexpr Point PICTURES_AT[] = {{38, 95}, {282, 95}, {526, 95}, {38, 273}, {282, 273}, {526, 273}};

} // namespace

PopHowto::PopHowto(SceneRoot& game)
    : Page(Heading::Howto), _game(game),
      _back(addButton(_panel, TOP_RIGHT_BUTTON, Assets::getCommons(), "backBtn")) {
    const TextureAtlas& commons = Assets::getCommons();
    _panel.addAt<Image>(BOARD_AT, commons.frame("howtoPan0000"));
    // The clips are numbered from 1 along the rows: howDesc1 is at (38, 95), howDesc4 at (38,
    // 273). Their language frame is chosen here, once, and not again at each opening.
    for (int number = 1; const Point position : PICTURES_AT) {
        auto& picture = _panel.addAt<MovieClip>(position, commons.clip("howDesc" + std::to_string(number++)));
        picture.setFrame(languageFrame());
        picture.touchable = false;
    }
}

void PopHowto::init() {
    grow(0.2, Axes::Vertical);
    playSound(C_POP_OPEN);
    arm(_back, [this] {
        playSound(C_CLICK);
        _game.hidePopup(PopupId::Howto);
    });
}

} // namespace pimsy
