#pragma once

#include "core/SingleInstance.h"
#include "game/manager/holdings/ItemData.h"
#include "game/manager/holdings/SavedNumbers.h"

#include <array>
#include <string>
#include <string_view>

namespace pimsy {

/// The facility catalogue, and the player's level of each item in each zoo, one zoo being the current one.
/// It starts with a new player's levels. A `code` is an `ItemCode` below `MAX_ITEM`.
///
/// Whatever a save string holds, a level is handed out between the item's start level and its top level.
class ItemMgr : public SingleInstance<ItemMgr> {
public:
    using Levels = std::array<int, MAX_ITEM>;

    ItemMgr();

    /// Replaces a zoo's levels; an empty text gives the start levels.
    void setData(std::string_view text, int zoo);
    [[nodiscard]] std::string getSaveData(int zoo) const { return _zoos.at(zoo).text(); }

    /// Makes that zoo the current one.
    void parse(int zoo) { _current = zoo; }

    /// Forgets which zoo was selected.
    void reset() { _current = 0; }

    [[nodiscard]] int getItem(int code) const { return levelIn(_current, code); }
    void setItem(int code, int level) { _zoos.at(_current).set(code, level); }
    [[nodiscard]] Levels getAllItem() const { return getArr(_current); }
    [[nodiscard]] Levels getArr(int zoo) const;

    [[nodiscard]] const ItemData& getItemEff(int code) const { return _catalogue.at(code); }
    [[nodiscard]] int getMaxLv(int code) const { return static_cast<int>(getItemEff(code).price().size()); }

    /// An effect at the item's level in the current zoo; 0 while it is not built.
    [[nodiscard]] double effect(int code, ItemData::Effect list) const {
        return effect(code, list, _current);
    }
    [[nodiscard]] double effect(int code, ItemData::Effect list, int zoo) const {
        return getItemEff(code).at(list, levelIn(zoo, code));
    }

    /// The item's look, counted from 0; the first one while it is not built.
    [[nodiscard]] int getCurrentFrm(int code) const { return lookAt(code, getItem(code)); }

    /// The cell of the shop's thumbnail strip for the present level (`next` 0) or the one after it (1).
    [[nodiscard]] int getThumbFrm(int code, int next) const;

    /// The name of the picture that a hand with that hand code shows.
    [[nodiscard]] std::string getItemName(int handCode) const;

private:
    [[nodiscard]] int levelIn(int zoo, int code) const;
    [[nodiscard]] int startLevel(int code) const;
    [[nodiscard]] int lookAt(int code, int level) const;

    std::vector<ItemData> _catalogue = itemCatalogue();
    std::array<SavedNumbers, ZOO_NUM> _zoos;
    int _current = 0;
};

} // namespace pimsy
