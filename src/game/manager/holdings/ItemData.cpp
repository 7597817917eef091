/*
 * Holds the price, look and effect tables of the 32 items that have a level and turns them into
 * the catalogue. FAMILIES maps each run of item codes to one table, and itemCatalogue copies that
 * table into a row for each code of the run. ItemMgr uses a code as the index into the result, so
 * the rows must follow the order of ItemCode without a gap. The length of a price list is the top
 * level, and frm must be at least as long, because ItemMgr reads it without a check of its own.
 */
#include "game/manager/holdings/ItemData.h"

#include <array>

namespace pimsy {
namespace {

using Lists = ItemData::Lists;

// The leading 0 makes ItemMgr start the item at level 1, so the first gold paid is 5000, for level
// 2, where etc goes from 5 to 7. ItemMgr also takes the last look, here 6, as the number of
// thumbnails of the item, so the gate's begin at cell 6.
const Lists FLOOR_LISTS{
    .price = {0, 5000, 10000, 15000, 20000, 30000, 40000, 50000, 70000, 100000, 120000, 150000, 250000,
              300000, 500000, 600000, 700000, 800000},
    .frm = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6},
    .etc = {5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39},
};

const Lists GATE_LISTS{
    .price = {0, 3000, 5000, 7000, 10000, 15000, 20000, 30000, 42000, 65000, 80000, 100000, 120000, 150000,
              180000, 210000, 240000, 270000},
    .frm = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6},
    .etc = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
};

// The first price is not 0, so this starts at level 0: building it costs 15000, and the step to
// level 2 then costs 5000.
const Lists FOOD_LISTS{
    .price = {15000, 5000, 10000, 20000, 30000, 45000, 60000, 80000, 100000, 120000, 140000, 170000, 200000,
              240000, 280000},
    .frm = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4},
    .gold = {30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100},
};

const Lists DRINK_LISTS{
    .price = {10000, 2500, 5000, 10000, 20000, 30000, 45000, 60000, 80000, 100000, 120000, 140000, 170000,
              200000, 240000},
    .frm = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3},
    .gold = {50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105, 110, 115, 120},
    .etc = {3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5},
};

const Lists TABLE_LISTS{
    .price = {0, 750, 3000, 6500, 9000, 12000, 15000, 20000, 30000, 45000, 60000, 80000, 100000, 120000,
              140000, 160000, 180000, 200000},
    .frm = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6},
    .etc2 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
};

const Lists WAREHOUSE_LISTS{
    .price = {0, 1000, 3000, 6000, 10000, 15000, 21000, 28000, 36000, 45000, 60000, 80000, 120000, 150000,
              200000, 250000, 300000, 350000},
    .frm = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6},
    .etc = {2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4},
    .etc2 = {0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 8, 9, 10, 11, 12, 13, 14, 15},
};

// A level need not raise both effects: level 17 leaves time at 37.5 and raises gold from 5 to 6.
const Lists FENCE_LISTS{
    .price = {0, 1000, 2000, 4000, 7500, 10000, 15000, 30000, 50000, 75000, 100000, 120000, 140000, 160000,
              180000, 200000, 220000, 240000},
    .frm = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6},
    .time = {30, 30.5, 31, 31.5, 32, 32.5, 33, 33.5, 34, 34.5, 35, 35.5, 36, 36.5, 37, 37.5, 37.5, 38},
    .gold = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6},
};

// Both trash cans share this list, but ItemMgr starts TRASH1 at level 1, so the 10000 of entry 0
// applies to TRASH2 alone.
const Lists TRASH_LISTS{
    .price = {10000, 500, 2000, 5500, 11000, 20000, 30000, 45000, 70000, 100000, 120000, 130000, 140000,
              150000, 160000, 170000, 180000, 190000},
    .frm = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6},
    .etc = {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 6.5, 7, 7.5, 8, 8.5},
};

const Lists CLEANER_LISTS{
    .price = {0, 500, 3000, 5000, 7500, 11500, 14500, 18500, 22500, 32000, 55000, 78000, 100000, 135000,
              150000},
    .frm = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4},
    .time = {1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 6.5, 7, 7.5, 8},
};

const Lists MILEPOST_LISTS{
    .price = {2500, 5000, 7500, 10000, 15000, 25000, 42000, 60000, 75000, 100000, 135000, 155000, 180000,
              200000, 240000, 250000, 260000, 270000},
    .frm = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6},
    .etc = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 31, 32, 33},
};

// Here etc falls from 13 to 4.5 as the level rises, while an item that is not built reads as 0,
// below the whole range.
const Lists SIGN_LISTS{
    .price = {2500, 5000, 7500, 10000, 15000, 25000, 30000, 50000, 70000, 90000, 120000, 140000, 170000,
              200000, 220000, 230000, 240000, 250000},
    .frm = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6},
    .etc = {13, 12.5, 12, 11.5, 11, 10.5, 10, 9.5, 9, 8.5, 8, 7.5, 7, 6.5, 6, 5.5, 5, 4.5},
};

const Lists FEED_TABLE_LISTS{
    .price = {0, 50000},
    .frm = {1, 2},
    .etc = {3, 4},
};

const Lists SNACK_TABLE_LISTS{
    .price = {50000},
    .frm = {1},
    .gold = {50},
};

const Lists CARE_TABLE_LISTS{
    .price = {0, 30000, 50000},
    .frm = {1, 2, 3},
    .etc = {3, 4, 5},
};

// With a single price of 0, the start level and the top level are both 1, so ItemMgr hands out
// level 1 whatever was saved.
const Lists CATCHER_TABLE_LISTS{
    .price = {0},
    .frm = {1},
};

// Time and speed take turns: level 2 raises time to 1.5, level 3 raises speed to 4.5.
const Lists PIMSY_LISTS{
    .price = {0, 500, 1000, 2000, 5000, 12000, 25000, 40000, 60000, 80000, 120000, 160000, 200000, 240000,
              280000},
    .frm = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4},
    .time = {1, 1.5, 1.5, 2, 2, 2.5, 2.5, 3, 3, 3.5, 3.5, 4, 4, 4.5, 4.5},
    .speed = {4, 4, 4.5, 4.5, 5, 5, 5.5, 5.5, 6, 6, 6.5, 6.5, 7, 7, 7.5},
};

const Lists ALBA1_LISTS{
    .price = {30000, 35000, 50000, 75000, 120000, 200000, 350000},
    .frm = {1, 1, 1, 1, 2, 2, 2},
    .speed = {3, 3.5, 4, 4.5, 5, 5.5, 6},
};

const Lists ALBA2_LISTS{
    .price = {20000, 35000, 50000, 75000, 120000, 200000, 350000},
    .frm = {1, 1, 1, 1, 2, 2, 2},
    .time = {1, 1, 1.5, 1.5, 2, 2, 2.5},
    .speed = {3, 3.5, 4, 4.5, 5, 5.5, 6},
};

const Lists ALBA3_LISTS{
    .price = {0, 5000, 10000, 20000, 40000, 80000, 160000},
    .frm = {1, 1, 1, 1, 2, 2, 2},
    .speed = {3, 3.5, 4, 4.5, 5, 5.5, 6},
};

/// The items from `first` to `last` have the same lists.
struct Family {
    ItemCode first;
    ItemCode last;
    // Refers to the shared table; each catalogue row gets a copy of its own.
    const Lists& lists;
};

// A new code below CAGE1 needs its entry at the same place as in the enum, or the rows after it
// move to wrong indexes.
const auto FAMILIES = std::to_array<Family>({
    {FLOOR, FLOOR, FLOOR_LISTS},
    {GATE, GATE, GATE_LISTS},
    {FOOD, FOOD, FOOD_LISTS},
    {DRINK, DRINK, DRINK_LISTS},
    {TABLE, TABLE, TABLE_LISTS},
    {WAREHOUSE, WAREHOUSE, WAREHOUSE_LISTS},
    {FENCE1, FENCE9, FENCE_LISTS},
    {TRASH1, TRASH2, TRASH_LISTS},
    {CLEANER, CLEANER, CLEANER_LISTS},
    {MILEPOST, MILEPOST, MILEPOST_LISTS},
    {SIGN, SIGN, SIGN_LISTS},
    {TOBJ1, TOBJ3, FEED_TABLE_LISTS},
    {TOBJ4, TOBJ4, SNACK_TABLE_LISTS},
    {TOBJ5, TOBJ7, CARE_TABLE_LISTS},
    {TOBJ8, TOBJ8, CATCHER_TABLE_LISTS},
    {PIMSY, PIMSY, PIMSY_LISTS},
    {ALBA1, ALBA1, ALBA1_LISTS},
    {ALBA2, ALBA2, ALBA2_LISTS},
    {ALBA3, ALBA3, ALBA3_LISTS},
});

} // namespace

std::vector<ItemData> itemCatalogue() {
    std::vector<ItemData> rows;
    // FENCE1 is 6 and FENCE9 is 14, so the nine fences land on indexes 6 to 14, after the six rows
    // before them.
    for (const Family& family : FAMILIES)
        for (int code = family.first; code <= family.last; ++code)
            rows.emplace_back(static_cast<ItemCode>(code), family.lists);
    return rows;
}

} // namespace pimsy
