#pragma once

#include "engine/scene/MovieClip.h"
#include "engine/scene/Sprite.h"
#include "game/path/WalkGrid.h"

namespace pimsy {

class Pimsy;

/// An object's place in the keeper's queue of destinations.
enum class Mark { None, Current, Queued };

/// Something on the zoo map that has a cell of the walk grid, and so can be walked to.
class MapObject : public Sprite {
public:
    explicit MapObject(Cell cell = GATE_CELL) : _cell(cell) {}

    [[nodiscard]] Cell cell() const { return _cell; }

    /// Re-arms it for a new day from the current zoo's holdings.
    virtual void init() {}

    /// The game screen is being left: whatever it has pending must not happen.
    virtual void halt() {}

    /// The keeper has arrived. True when she has started a timed work here, false when she goes straight on.
    virtual bool act(Pimsy&) { return false; }

    /// Whether it moves about, so that whoever walks to it cannot take its cell for their own.
    [[nodiscard]] virtual bool roams() const { return false; }

    void setChk(Mark mark);

protected:
    /// Adds a piece of the game atlas that takes no touches.
    MovieClip& addPiece(std::string_view clip, Point position = {});

    /// Adds the destination marker above the pieces so far.
    void addMarker(Point position);

    Cell _cell;

private:
    MovieClip* _marker = nullptr;
};

/// An unseen place that workers and visitors walk to.
class JPoint : public MapObject {
public:
    explicit JPoint(Cell cell);
};

/// Adds an animation of the game atlas, hidden, that takes no touches.
MovieClip& addAnimation(Sprite& parent, std::string_view clip, Point position, int framesPerSecond = 24);

} // namespace pimsy
