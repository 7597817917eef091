#pragma once

#include "game/objects/actors/Staff.h"

namespace pimsy {

/// A part-time worker. Workers choose their own destinations, and their hands show a picture by name.
class Alba : public Staff {
public:
    /// One that is not hired is hidden, and does nothing all day.
    void init() override;
    void halt() override;

    /// Nothing while it is not hired, or not called.
    void update() override;

    /// Chooses what to do next.
    virtual void checkDest() = 0;

    /// Stands still at the close of the day.
    void knockOff();

protected:
    Alba(ZooScene& scene, const SkeletonFactory& people, std::string_view armature, ItemCode item, Cell home);

    /// What the hands show with nothing to do.
    [[nodiscard]] virtual std::string restingHand() const = 0;

    /// Whether it looks for work on every idle tick, rather than waiting to be called.
    [[nodiscard]] virtual bool looksForWork() const { return true; }

    /// The outfit, counted from 1.
    [[nodiscard]] virtual int look() const;

    void setStyle(std::string_view pose) override;
    void onWorkDone() override { checkDest(); }
    void whileIdle() override;

    /// With no destination it stands idle.
    void setDest(MapObject* destination);

    /// The nearest of the candidates that is wanted, counting in cells; of equally near ones, the first.
    template <typename T, typename Wanted>
    [[nodiscard]] T* nearest(std::span<T* const> candidates, Wanted wanted) const {
        T* best = nullptr;
        for (T* candidate : candidates)
            if (std::invoke(wanted, *candidate) && (!best || cellsTo(*candidate) < cellsTo(*best)))
                best = candidate;
        return best;
    }

    std::string _hand;
    Handle _pending; ///< The effect of a gesture under way.

private:
    [[nodiscard]] Point spotIn(Cell cell, bool last) override;
    [[nodiscard]] int cellsTo(const MapObject& object) const;

    ItemCode _item;
    Cell _home;
};

} // namespace pimsy
