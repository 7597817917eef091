#include "game/ui/Page.h"

#include "engine/Engine.h"
#include "engine/scene/MovieClip.h"
#include "game/assets/Assets.h"

namespace pimsy {
namespace {

constexpr Point HEADING_AT{230, 8};

} // namespace

Page::Page(Heading heading) : Popup(STAGE.centre()) {
    const TextureAtlas& commons = Assets::getCommons();
    _panel.pivot = STAGE.centre();
    _panel.add<Image>(commons.frame("panImage0000"));
    _panel.addAt<MovieClip>(HEADING_AT, commons.clip("titles")).setFrame(static_cast<int>(heading));
}

} // namespace pimsy
