#pragma once

#include "engine/scene/MovieClip.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextField.h"
#include "game/util/Language.h"

namespace pimsy {

class MyAnimalData;

enum class AlertKind { Hungry, Sick, Tissue, Ball, Dirty, Escape, Baby, Trouble, Pack, BPack };

/// The banner at the top of the game screen. Taps pass through it.
class Alert : public Sprite {
public:
    Alert();

    /// Announces something for 4 s, unless a banner is on show already. `Pack` and `BPack` name no animal.
    void init(AlertKind kind, const MyAnimalData* animal = nullptr);

    /// Greets the owner of zoo 1 to 3, in place of any banner, until `destroy`.
    void welcome(int zooNumber, const Localized& name);
    void destroy();

private:
    void show(bool welcoming, std::string text);

    MovieClip& _picture;
    TextField& _name;
    TextField& _message;
    Handle _sliding;
    Handle _hiding;
};

} // namespace pimsy
