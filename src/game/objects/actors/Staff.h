#pragma once

#include "game/manager/SoundMgr.h"
#include "game/manager/holdings/ItemCode.h"
#include "game/objects/actors/Walker.h"

namespace pimsy {

class Cage;

/// What the keeper and the workers share: they walk somewhere, and do timed work there.
class Staff : public Walker {
public:
    /// One tick: a step of the walk, then a look round if it has nowhere to go, then the work in hand. A work
    /// that starts on arrival has its first tick at once.
    virtual void update();

protected:
    /// So many units, one every `period` ticks.
    struct Work {
        int units = 1;
        int period = 0;
        std::optional<Effect> sound; ///< On the first tick and every ninth after it.
        bool dusty = false;
        std::function<void()> onUnit;
    };

    Staff(ZooScene& scene, const SkeletonFactory& people, std::string_view armature);

    /// Ticks for one unit of work at the current level of that item.
    [[nodiscard]] static int workPeriod(ItemCode item);

    /// The work of clearing the garbage that lies there now. The cage is claimed until its end.
    [[nodiscard]] static Work claimCleaning(Cage& cage, ItemCode tool);

    void beginWork(Work work);

    /// Drops the work in hand, with no effect.
    void dropWork();

    /// Poses and dresses the figure.
    virtual void setStyle(std::string_view pose) = 0;
    virtual void onWorkDone() = 0;

    /// Within a tick in which it stands with nowhere to go, before the work.
    virtual void whileIdle() {}

    /// Sets off or, with no destination, stands facing the viewer.
    void setOff(MapObject* destination, Route route);

private:
    void onStride() override;
    void work();

    MovieClip& _fog;
    std::optional<Work> _work;
    int _workTicks = 0;
};

} // namespace pimsy
