#pragma once

#include "core/SingleInstance.h"
#include "game/bridges/AdSyncBridge.h"

namespace pimsy {

/// Opens the four offerwalls for the player's customer number, and runs the analytics session that comes with
/// one of them. The services pay at the game server; no reward passes through here.
class OfferwallMgr : public SingleInstance<OfferwallMgr> {
public:
    /// With `debug` on nothing is set up, and only NAS is ever called.
    void init(bool debug);

    void showTNK();
    void showAdSync();
    void showAdpop();
    void openNas();

    void igawStart();
    void igawEnd();

private:
    bool _ready = false;
    AdSyncBridge _adSync;
};

} // namespace pimsy
