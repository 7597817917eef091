/*
 * Chooses the keeper's next stop from the present state of the zoo, in a fixed order of urgency.
 * Nothing is remembered between calls: an errand with several stops comes out one stop at a time,
 * as the keeper's hands change.
 */
#include "drive/player/Errands.h"

#include "game/objects/actors/Cus.h"
#include "game/objects/actors/EscapeAnimal.h"
#include "game/objects/actors/Pimsy.h"
#include "game/objects/cage/Cage.h"
#include "game/objects/fixtures/Stands.h"
#include "game/objects/fixtures/TableObj.h"
#include "game/objects/fixtures/Warehouse.h"
#include "game/screens/InGame.h"

namespace pimsy {
namespace {

// A free hand has a code of its own, HAND_EMPTY, so the same test finds it.
bool holds(const ZooMap& map, int handCode) {
    return std::ranges::count(map.keeper().hands(), handCode) > 0;
}

/// The next stop on the way to bringing the item to the target.
const MapObject* bring(const ZooMap& map, ItemCode item, const MapObject& target) {
    if (holds(map, item))
        return &target;
    const bool fromTable = item >= TOBJ1;
    // A table with nothing on it has to be filled first, so it becomes the target of a delivery
    // from the warehouse.
    if (fromTable && map.table(item).mount() == 0)
        return bring(map, WAREHOUSE, map.table(item));
    // With both the item missing and no hand free, something has to be thrown away before anything
    // can be fetched.
    if (!holds(map, HAND_EMPTY))
        return &map.trashCan();
    return fromTable ? &map.table(item) : item == CLEANER ? &map.cleanerStand() : &map.getWarehouse();
}

const MapObject* chase(const ZooMap& map) {
    const EscapeAnimal& runaway = map.getAnimal();
    if (holds(map, carriedCode(runaway.data())))
        return &runaway.home();
    return runaway.visible ? bring(map, TOBJ8, runaway) : nullptr;
}

} // namespace

const MapObject* nextErrand(const InGame& zoo) {
    const ZooMap& map = zoo.map();
    // While an animal is loose no other errand is considered, even if chase() has no stop to
    // offer.
    if (!zoo.getEscapeFlag())
        return chase(map);
    for (const Cus* visitor : zoo.getVCus())
        if (visitor->state() == CUS_TEASE)
            return visitor;
    // Orders that can be served from the hands come first. Otherwise an earlier cage's order would
    // send the keeper off to fetch while carrying what a later cage wants.
    for (const Cage* cage : map.getVCage())
        if (cage->order() && holds(map, *cage->order()))
            return cage;
    for (const Cage* cage : map.getVCage())
        if (cage->order())
            return bring(map, *cage->order(), *cage);
    for (const Cus* visitor : zoo.getVCus())
        if (visitor->wantsSnack())
            return bring(map, TOBJ4, *visitor);
    if (!map.getDrink().useFlag())
        return bring(map, WAREHOUSE, map.getDrink());
    for (const Cage* cage : map.getVCage())
        if (cage->needsCleaning())
            return bring(map, CLEANER, *cage);
    return nullptr;
}

} // namespace pimsy
