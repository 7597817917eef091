/*
 * Builds the panel that pages share: the background, the heading's picture and its words.
 */
#include "game/ui/Page.h"

#include "engine/Engine.h"
#include "game/assets/Assets.h"
#include "game/ui/menus/MenuParts.h"

namespace pimsy {
namespace {

constexpr Point HEADING_AT{230, 8};

/// By `Heading`.
constexpr std::array HEADING_WORDS{"howtoTitle", "optionsTitle", "pauseTitle", "rankingTitle", "resultTitle"};

} // namespace

Page::Page(Heading heading) : Popup(STAGE.centre()) {
    const TextureAtlas& commons = Assets::getCommons();
    // The pivot cancels the popup's own position at the centre, so children can use stage
    // coordinates.
    _panel.pivot = STAGE.centre();
    _panel.add<Image>(commons.frame("panImage0000"));
    // One index serves both the strip and the words: Pause is 2, which gives "pauseTitle".
    const int index = static_cast<int>(heading);
    addPicture(_panel, HEADING_AT, commons, "titles", index);
    addCaption(_panel, HEADING_AT, commons, HEADING_WORDS.at(index));
}

} // namespace pimsy
