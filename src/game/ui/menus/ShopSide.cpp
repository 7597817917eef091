/*
 * Fills one half of the shop card with an item's picture, level and effects. The step given at
 * construction is added to the level the player has, so the same code serves the present level and
 * the next. `init` hides the details if that level does not exist, and otherwise `setEff` looks
 * through a table for the effects to list. The object is reused for one item after another, so
 * each call resets what the last one showed.
 */
#include "game/ui/menus/ShopSide.h"

#include "core/Numbers.h"
#include "game/manager/holdings/ItemMgr.h"

namespace pimsy {
namespace {

/// The frames of "shopIcon".
enum Icon {
    POPULARITY,
    INCOME,
    STORAGE,
    EXPERIENCE,
    PATIENCE,
    CLEANING,
    WATCHING,
    TEASING,
    REFILLING,
    WALKING
};

/// A row that the items from `first` to `last` show.
struct ShownEffect {
    // Both ends are included, so the ranges depend on the order of the item codes.
    ItemCode first;
    ItemCode last;
    Icon icon;
    ItemData::Effect list;
};

// One item may match several entries, and their order here is the order of its rows: DRINK shows
// income above storage. No item may match more than two, since a side has only two rows.
constexpr auto EFFECTS = std::to_array<ShownEffect>({
    {FLOOR, GATE, POPULARITY, &ItemData::etc},
    {FOOD, DRINK, INCOME, &ItemData::gold},
    {DRINK, DRINK, STORAGE, &ItemData::etc},
    {WAREHOUSE, WAREHOUSE, STORAGE, &ItemData::etc},
    {TABLE, WAREHOUSE, EXPERIENCE, &ItemData::etc2},
    {FENCE1, FENCE9, PATIENCE, &ItemData::time},
    {FENCE1, FENCE9, INCOME, &ItemData::gold},
    {TRASH1, TRASH2, POPULARITY, &ItemData::etc},
    {CLEANER, CLEANER, CLEANING, &ItemData::time},
    {MILEPOST, MILEPOST, WATCHING, &ItemData::etc},
    {SIGN, SIGN, TEASING, &ItemData::etc},
    {TOBJ1, TOBJ3, STORAGE, &ItemData::etc},
    {TOBJ4, TOBJ4, INCOME, &ItemData::gold},
    {TOBJ5, TOBJ7, STORAGE, &ItemData::etc},
    {PIMSY, PIMSY, REFILLING, &ItemData::time},
    {ALBA2, ALBA2, CLEANING, &ItemData::time},
    {PIMSY, ALBA3, WALKING, &ItemData::speed},
});

constexpr Point LEVEL_PLATE{0, -28};
constexpr double EFFECT_PLATE_Y = 17;
constexpr double ROW_PITCH = 27;
constexpr TextStyle VALUE_STYLE{.size = 16, .bold = true, .color = rgb(0xffffff), .horizontal = Align::Start};

} // namespace

ShopSide::EffectRow::EffectRow()
    : icon(addPicture(*this, {-24, 0}, Assets::getAtlas(), "shopIcon")),
      value(addAt<TextField>({0, -12}, 70, 24, VALUE_STYLE)) {}

ShopSide::ShopSide(Step step)
    : _step(step), _details(add<Sprite>()),
      _picture(addPicture(_details, {-50, -144}, Assets::getAtlas(), "shopItem")),
      _level(addNumber(_details, LEVEL_PLATE + Point{14, 0}, 2, "numILv")), _rows{
                                                                                &_details.add<EffectRow>(),
                                                                                &_details.add<EffectRow>()} {
    // The plate belongs to the side itself and not to `_details`, so it stays when the details are
    // hidden. Index 0 puts it behind them.
    setChildIndex(addPicture(*this, LEVEL_PLATE, Assets::getAtlas(), "shopLevelBg"), 0);
}

void ShopSide::init(ItemCode code) {
    const ItemMgr& items = ItemMgr::getInstance();
    const int level = items.getItem(code) + _step;
    // An item not bought yet has nothing to show at level 0, and one at the top level has no next
    // step. In both cases that side keeps only its plate.
    _details.visible = level >= 1 && level <= items.getMaxLv(code);
    if (!_details.visible)
        return;
    _picture.setFrame(items.getThumbFrm(code, _step));
    _level.setNum(level);
    _level.centrePivot();
    setEff(code, level);
}

void ShopSide::setEff(ItemCode code, int level) {
    // An item with a single effect would otherwise keep the second row of the item before.
    for (EffectRow* row : _rows)
        row->visible = false;
    std::size_t used = 0;
    for (const ShownEffect& effect : EFFECTS) {
        if (code < effect.first || code > effect.last)
            continue;
        // The checked access throws if the table gives an item a third effect, instead of writing
        // past the rows.
        EffectRow& row = *_rows.at(used++);
        row.visible = true;
        row.icon.setFrame(effect.icon);
        row.value.setText(plainDecimal(ItemMgr::getInstance().getItemEff(code).at(effect.list, level)));
    }
    // The rows are centred on their plate.
    _rows[0]->y = EFFECT_PLATE_Y - (used > 1 ? ROW_PITCH / 2 : 0);
    _rows[1]->y = _rows[0]->y + ROW_PITCH;
}

} // namespace pimsy
