#pragma once

#include "game/manager/holdings/ItemCode.h"

#include <vector>

namespace pimsy {

/// One row of the facility catalogue. `price` is read at entry level, every other list at entry level - 1.
/// What an effect list means depends on the item; one that the item lacks is empty.
class ItemData {
public:
    struct Lists {
        std::vector<int> price;
        std::vector<int> frm;
        std::vector<double> time;
        std::vector<double> speed;
        std::vector<double> gold;
        std::vector<double> etc;
        std::vector<double> etc2;
    };

    /// Names one of the effect lists, such as `&ItemData::speed`.
    using Effect = const std::vector<double>& (ItemData::*)() const;

    ItemData(ItemCode cate, Lists lists) : _cate(cate), _lists(std::move(lists)) {}

    [[nodiscard]] ItemCode cate() const { return _cate; }

    /// Entry L is the gold from level L to L + 1; the length is the top level.
    [[nodiscard]] const std::vector<int>& price() const { return _lists.price; }

    /// The look at each level, counted from 1.
    [[nodiscard]] const std::vector<int>& frm() const { return _lists.frm; }

    [[nodiscard]] const std::vector<double>& time() const { return _lists.time; }
    [[nodiscard]] const std::vector<double>& speed() const { return _lists.speed; }
    [[nodiscard]] const std::vector<double>& gold() const { return _lists.gold; }
    [[nodiscard]] const std::vector<double>& etc() const { return _lists.etc; }
    [[nodiscard]] const std::vector<double>& etc2() const { return _lists.etc2; }

    /// The effect at that level; 0 when the item is not built or has no such effect.
    [[nodiscard]] double at(Effect effect, int level) const {
        const std::vector<double>& list = (this->*effect)();
        return level >= 1 && level <= std::ssize(list) ? list[level - 1] : 0;
    }

private:
    ItemCode _cate;
    Lists _lists;
};

/// The rows of all stored items, in code order.
[[nodiscard]] std::vector<ItemData> itemCatalogue();

} // namespace pimsy
