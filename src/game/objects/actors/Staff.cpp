/*
 * Runs timed work on top of walking, for figures that do a job at their destination. A subclass
 * describes the job as a Work and hands it to beginWork; update then walks, idles and works in
 * that order, and onWorkDone reports the end. There is one work at a time, and a new one replaces
 * the old.
 */
#include "game/objects/actors/Staff.h"

#include "game/manager/holdings/ItemMgr.h"
#include "game/objects/cage/Cage.h"

namespace pimsy {
namespace {

constexpr int SLOWEST_PERIOD = 30;
constexpr int SOUND_PERIOD = 9;

} // namespace

Staff::Staff(ZooScene& scene, const SkeletonFactory& people, std::string_view armature)
    : Walker(scene, people, {0, -35}), _fog(addAnimation(*this, "fog", {-60, -60})) {
    _figure.build(armature);
    touchable = false;
}

void Staff::update() {
    move();
    if (!_destination)
        whileIdle();
    if (_work)
        work();
}

// An effect of 12 gives 18 ticks. The result must be at least 1, because work divides by it.
int Staff::workPeriod(ItemCode item) {
    return static_cast<int>(SLOWEST_PERIOD - ItemMgr::getInstance().effect(item, &ItemData::time));
}

Staff::Work Staff::claimCleaning(Cage& cage, ItemCode tool) {
    cage.isClean = false;
    // The count is fixed at the start: with 3 pieces, the third call marks the cage clean.
    const auto clearOne = [&cage, left = cage.gNum()]() mutable {
        cage.decGarbage();
        cage.isClean = --left == 0;
    };
    return {cage.gNum(), workPeriod(tool), Effect::Cleaning, true, clearOne};
}

void Staff::beginWork(Work work) {
    _fog.setRunning(work.dusty);
    _work = std::move(work);
    _workTicks = 0;
}

void Staff::dropWork() {
    _work.reset();
    _fog.setRunning(false);
}

// With 3 units of 20 ticks, onUnit runs at ticks 20, 40 and 60, and the work ends at 60. It must
// not drop the work itself, which is read again afterwards.
void Staff::work() {
    ++_workTicks;
    if (_work->sound && _workTicks % SOUND_PERIOD == 1)
        playSound(*_work->sound);
    if (_workTicks % _work->period == 0)
        _work->onUnit();
    if (_workTicks == _work->units * _work->period) {
        // Dropped first, so that work begun inside onWorkDone is not wiped out.
        dropWork();
        onWorkDone();
    }
}

void Staff::setOff(MapObject* destination, Route route) {
    if (destination)
        follow(*destination, std::move(route));
    else
        stopWalking();
    // Even when the pose is the same: the hands may have changed.
    setStyle(destination ? facing("w") : "df");
}

void Staff::onStride() {
    if (const std::string walk = facing("w"); !_figure.hasPose(walk))
        setStyle(walk);
}

} // namespace pimsy
