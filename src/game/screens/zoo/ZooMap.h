#pragma once

#include "engine/skeleton/SkeletonFactory.h"
#include "game/manager/holdings/ItemCode.h"
#include "game/objects/MapObject.h"
#include "game/objects/ZooScene.h"
#include "game/path/AStar.h"

namespace pimsy {

class Alba;
class Deliverer;
class TableObj;

/// The zoo seen from above. Everything on it is built once and re-armed day after day.
class ZooMap : public Sprite, public ZooPlaces {
public:
    /// No day has more than 11.
    static constexpr int VISITOR_POOL = 20;

    ZooMap(ZooScene& scene, const SkeletonFactory& people, const SkeletonFactory& animals);

    /// Re-arms every object from the current zoo's holdings.
    void init();
    void halt();

    /// What is lower on the stage is drawn over what is higher, and then what is further right.
    void setDepOrder();

    [[nodiscard]] Route findPath(Cell mover, Cell target) const override;
    [[nodiscard]] std::span<Cage* const> getVCage() const override { return _vCage; }
    [[nodiscard]] Cage& getNearCage(Point point) const override;
    [[nodiscard]] MapObject& getOPoint() const override { return _oPoint; }
    [[nodiscard]] MapObject& getMPoint() const override { return _mPoint; }
    [[nodiscard]] MapObject& getCPoint() const override { return _cPoint; }
    [[nodiscard]] Drink& getDrink() const override { return *_drink; }
    [[nodiscard]] Food& getFood() const override { return *_food; }
    [[nodiscard]] Warehouse& getWarehouse() const override { return *_warehouse; }
    [[nodiscard]] EscapeAnimal& getAnimal() const override { return *_runaway; }

    [[nodiscard]] TableObj& table(ItemCode item) const { return *_vTableObj.at(item - TOBJ1); }
    [[nodiscard]] MapObject& cleanerStand() const { return *_cleanerStand; }
    [[nodiscard]] MapObject& trashCan() const { return *_trashCan; } ///< The one that every zoo has.
    [[nodiscard]] Pimsy& keeper() const { return *_keeper; }
    [[nodiscard]] Deliverer& deliverer() const { return *_deliverer; }

    /// The manager, the cleaner and the deliverer.
    [[nodiscard]] std::span<Alba* const> workers() const { return _vAlba; }

    /// The whole pool.
    [[nodiscard]] std::span<Cus* const> visitors() const { return _visitors; }

    /// Everything that the player can send the keeper to.
    [[nodiscard]] std::span<MapObject* const> destinations() const { return _allChkObj; }

private:
    template <typename T, typename... Args>
    T& build(Sprite& layer, Point position, Args&&... args);
    void buildFixtures(ZooScene& scene, const SkeletonFactory& people);
    void buildCages(ZooScene& scene, const SkeletonFactory& animals);
    void buildActors(ZooScene& scene, const SkeletonFactory& people, const SkeletonFactory& animals);
    void initFloor();

    AStar _pathFinder;
    Sprite& _behind; ///< What every walker is in front of.
    Sprite& _sorted;
    Image& _sky;
    Image& _floor;
    MapObject& _oPoint;
    MapObject& _mPoint;
    MapObject& _cPoint;

    std::vector<MapObject*> _allObj;
    std::vector<MapObject*> _allChkObj;
    std::vector<TableObj*> _vTableObj;
    std::vector<Cage*> _vCage;
    std::vector<Cus*> _visitors;
    std::vector<Alba*> _vAlba;
    MapObject* _cleanerStand = nullptr;
    MapObject* _trashCan = nullptr;
    Warehouse* _warehouse = nullptr;
    Drink* _drink = nullptr;
    Food* _food = nullptr;
    Pimsy* _keeper = nullptr;
    EscapeAnimal* _runaway = nullptr;
    Deliverer* _deliverer = nullptr;
};

} // namespace pimsy
