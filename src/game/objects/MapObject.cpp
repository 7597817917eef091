/*
 * Adds untouchable atlas clips to map objects and switches their destination marker. An object
 * that never called `addMarker` ignores `setChk`.
 */
#include "game/objects/MapObject.h"

#include "game/assets/Assets.h"

namespace pimsy {

void MapObject::setChk(Mark mark) {
    if (!_marker)
        return;
    _marker->visible = mark != Mark::None;
    // Frame 1 is the current destination and frame 0 a queued one; for `None` the frame does not
    // matter, as the marker is hidden.
    _marker->setFrame(mark == Mark::Current ? 1 : 0);
}

MovieClip& MapObject::addPiece(std::string_view clip, Point position) {
    MovieClip& piece = addAt<MovieClip>(position, Assets::getAtlas().clip(clip));
    piece.touchable = false;
    return piece;
}

void MapObject::addMarker(Point position) {
    _marker = &addPiece("chk_mc", position);
    setChk(Mark::None);
}

JPoint::JPoint(Cell cell) : MapObject(cell) {
    addPiece("pathPoint");
    visible = false;
}

MovieClip& addAnimation(Sprite& parent, std::string_view clip, Point position, int framesPerSecond) {
    MovieClip& animation = parent.addAt<MovieClip>(position, Assets::getAtlas().clip(clip), framesPerSecond);
    animation.touchable = animation.visible = false;
    return animation;
}

} // namespace pimsy
