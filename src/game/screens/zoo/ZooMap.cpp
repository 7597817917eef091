/*
 * Builds every object of the zoo and keeps them in two layers, a fixed one behind and one sorted
 * by depth. Fixtures, cages and actors all pass through build(), which also enters them in the
 * lists that init(), halt() and the tap handling work from. The objects are created once, in the
 * constructor, and init() readies the same ones again for each use. The map also answers questions
 * of place, such as the route between two cells or the nearest cage.
 */
#include "game/screens/zoo/ZooMap.h"

#include "game/assets/Assets.h"
#include "game/manager/holdings/ItemMgr.h"
#include "game/objects/actors/Cus.h"
#include "game/objects/actors/EscapeAnimal.h"
#include "game/objects/actors/Pimsy.h"
#include "game/objects/actors/Workers.h"
#include "game/objects/cage/Cage.h"
#include "game/objects/fixtures/Deco.h"
#include "game/objects/fixtures/Stands.h"
#include "game/objects/fixtures/TableObj.h"
#include "game/objects/fixtures/Warehouse.h"
#include "game/util/IxoUtil.h"

namespace pimsy {
namespace {

// Indexed by cage number less one: the first four are the upper row and the other five the lower.
constexpr std::array<Cell, CAGE_NUM> CAGE_CELLS{
    {{1, 1}, {5, 1}, {8, 1}, {10, 1}, {0, 7}, {1, 7}, {5, 7}, {8, 7}, {10, 7}}};
constexpr int UPPER_CAGES = 4;
constexpr double CAGE_PITCH = 162;
constexpr int TABLES_IN_A_ROW = 4;

// A smaller y lies further back, and x decides between equal heights. The gate at y 80 is
// therefore behind the trash can at y 140, whatever their x.
bool isBehind(const DisplayObject* a, const DisplayObject* b) {
    return std::pair(a->y, a->x) < std::pair(b->y, b->x);
}

} // namespace

ZooMap::ZooMap(ZooScene& scene, const SkeletonFactory& people, const SkeletonFactory& animals)
    : _behind(add<Sprite>()), _sorted(add<Sprite>()),
      _sky(_behind.addAt<Image>({-50, -70}, Assets::getAtlas2().frame("sky0000"))),
      _floor(_behind.addAt<Image>({0, 25})), _oPoint(_behind.add<JPoint>(GATE_CELL)),
      _mPoint(_behind.add<JPoint>(Manager::POST)), _cPoint(_behind.add<JPoint>(Cleaner::POST)) {
    _sky.touchable = _floor.touchable = false;
    _pathFinder.setMap(mapArr());
    buildFixtures(scene, people);
    buildCages(scene, animals);
    buildActors(scene, people, animals);
}

template <typename T, typename... Args>
T& ZooMap::build(Sprite& layer, Point position, Args&&... args) {
    T& object = layer.addAt<T>(position, std::forward<Args>(args)...);
    _allObj.push_back(&object);
    // The flag is read once, as the constructor left it. Changing touchable later does not add an
    // object to this list or remove it.
    if (object.touchable)
        _allChkObj.push_back(&object);
    return object;
}

void ZooMap::buildFixtures(ZooScene& scene, const SkeletonFactory& people) {
    build<Deco>(_sorted, {10, 80}, GATE, "entrance");
    build<Deco>(_sorted, {410, 95}, SIGN, "sign");
    build<Deco>(_sorted, {85, 180}, MILEPOST, "milepost");
    _cleanerStand = &build<Deco>(_sorted, {632, 195}, CLEANER, "cleaner", Cell{9, 3});
    _trashCan = &build<Deco>(_sorted, {750, 140}, TRASH1, "trash", Cell{11, 2});
    build<Deco>(_sorted, {750, 320}, TRASH2, "trash", Cell{11, 7});
    // The tables lie in the unsorted layer, so the items on them and the people are drawn in
    // front.
    build<Deco>(_behind, {240, 135}, TABLE, "table");
    build<Deco>(_behind, {240, 180}, TABLE, "table");

    for (int item = TOBJ1; item <= TOBJ8; ++item) {
        // Eight items fill two rows of four. TOBJ6 is 5 past the first, which gives row 1, place
        // 1, the position 291, 217 and the cell 3, 6.
        const auto [row, place] = std::div(item - TOBJ1, TABLES_IN_A_ROW);
        _vTableObj.push_back(&build<TableObj>(_sorted, {243.0 + 48 * place, 172.0 + 45 * row}, ItemCode{item},
                                              Cell{2 + place, row == 0 ? 2 : 6}));
    }
    _warehouse = &build<Warehouse>(_sorted, {127, 225}, Cell{0, 5});
    _drink = &build<Drink>(_sorted, {550, 200}, Cell{9, 6});
    _food = &build<Food>(_sorted, {650, 240}, scene, people, Cell{10, 6});
}

void ZooMap::buildCages(ZooScene& scene, const SkeletonFactory& animals) {
    for (int i = 0; i < CAGE_NUM; ++i) {
        // The upper cages go into the back layer, behind everything that is sorted, while the
        // lower ones are sorted with the walkers. Index 2 stands at x 476 in the upper row; index
        // 5 is cage 6, at x 153 in the lower.
        const bool upper = i < UPPER_CAGES;
        const Point position =
            upper ? Point{152 + CAGE_PITCH * i, 18} : Point{-9 + CAGE_PITCH * (i - UPPER_CAGES), 335};
        _vCage.push_back(
            &build<Cage>(upper ? _behind : _sorted, position, scene, animals, i + 1, CAGE_CELLS[i]));
    }
}

void ZooMap::buildActors(ZooScene& scene, const SkeletonFactory& people, const SkeletonFactory& animals) {
    _keeper = &build<Pimsy>(_sorted, {}, scene, people);
    _runaway = &build<EscapeAnimal>(_sorted, {}, scene, animals);
    // This is the whole supply of visitors, since the day's pool is filled from this list and
    // creates none of its own.
    for (int i = 0; i < VISITOR_POOL; ++i)
        _visitors.push_back(&build<Cus>(_sorted, {}, scene, people));
    _vAlba.push_back(&build<Manager>(_sorted, {}, scene, people));
    _vAlba.push_back(&build<Cleaner>(_sorted, {}, scene, people));
    _deliverer = &build<Deliverer>(_sorted, {}, scene, people);
    // The deliverer is kept twice, among the workers and under a pointer of its own for calling
    // it.
    _vAlba.push_back(_deliverer);
}

void ZooMap::init() {
    for (MapObject* object : _allObj)
        object->init();
    initFloor();
}

void ZooMap::initFloor() {
    // Frames count from 0 but the pictures from 1, so frame 2 uses "gameBg30000".
    const int look = ItemMgr::getInstance().getCurrentFrm(FLOOR) + 1;
    _floor.setPicture(Assets::getAtlas2().frame("gameBg" + std::to_string(look) + "0000"));
}

void ZooMap::halt() {
    for (MapObject* object : _allObj)
        object->halt();
}

void ZooMap::setDepOrder() {
    // An insertion sort, since only a few walkers have changed places since the last time.
    const auto order = _sorted.children();
    // Everything before next is already in order. upper_bound finds the place after any equals, so
    // objects at the same spot keep their order and do not flicker. With heights 10, 30, 20, the
    // last one moves to index 1.
    for (auto next = order.begin(); next != order.end(); ++next)
        if (const auto place = std::upper_bound(order.begin(), next, *next, isBehind); place != next)
            _sorted.setChildIndex(**next, static_cast<std::size_t>(place - order.begin()));
}

// When no way is found the route is empty, so callers need no separate check for failure.
Route ZooMap::findPath(Cell mover, Cell target) const {
    return _pathFinder.findPath(mover, target).value_or(Route{});
}

// Measures to the point of each cage's cell, not to its picture, and a tie goes to the lower cage
// number. The constructor has filled _vCage, so there is a cage to dereference.
Cage& ZooMap::getNearCage(Point point) const {
    return **std::ranges::min_element(_vCage, {}, [point](const Cage* cage) {
        const Point spot = pointOf(cage->cell());
        return IxoUtil::getDistant(point.x, point.y, spot.x, spot.y);
    });
}

} // namespace pimsy
