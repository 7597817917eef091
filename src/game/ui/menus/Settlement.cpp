/*
 * Works out what a day has earned, pays it into the economy and returns the figures for display.
 * `settleDay` notes the played zoo's totals, adds the other zoos, then the experience and at last
 * the gold bonus; each step reads totals that the one before has changed, so the order matters. A
 * second call would pay the day again.
 */
#include "game/ui/menus/Settlement.h"

#include "core/Numbers.h"
#include "engine/Engine.h"
#include "game/manager/holdings/AnimalMgr.h"
#include "game/manager/holdings/Economy.h"
#include "game/manager/holdings/ItemMgr.h"

#include <cmath>
#include <numeric>

namespace pimsy {
namespace {

constexpr int LUCK = 500; ///< An unplayed zoo earns up to this much more by chance.

int facilityBonus(int zoo) {
    const ItemMgr& items = ItemMgr::getInstance();
    return toInt(items.effect(WAREHOUSE, &ItemData::etc2, zoo) + items.effect(TABLE, &ItemData::etc2, zoo));
}

} // namespace

// Tips of 55 and levels adding up to 47 give 44 * 4 = 176 plus the chance part. The divisions drop
// fractions, so levels that sum to less than 10 leave only chance. A zoo without tips earns
// nothing at all.
int calDayGold(int zoo) {
    int tips = 0;
    for (const MyAnimalData& animal : AnimalMgr::getInstance().getAllItem())
        if (animal.pos() != 0 && animal.area() == zoo)
            tips += animal.getTip();
    if (tips == 0)
        return 0;
    const ItemMgr::Levels levels = ItemMgr::getInstance().getArr(zoo);
    const int facilities = std::reduce(levels.begin(), levels.end()) / 10;
    return (tips * 8 / 10) * facilities + rng().below(LUCK);
}

Settlement settleDay(Economy& economy, int playedZoo) {
    Settlement day;
    // Read before the loop, which adds the other zoos' gold to the same running total.
    day.gold.at(playedZoo) = economy.getDayGold();
    day.exp.at(playedZoo) = economy.getDayExp();
    for (int zoo = 0; zoo < ZOO_NUM; ++zoo) {
        if (zoo == playedZoo)
            continue;
        day.gold[zoo] = calDayGold(zoo);
        // 400 gold brings sqrt(400) / 2 = 10 experience.
        day.exp[zoo] = toInt(std::sqrt(day.gold[zoo]) / 2);
        economy.incGold(day.gold[zoo]);
        economy.incDayExp(day.exp[zoo]);
    }

    day.facilityBonus = facilityBonus(playedZoo);
    economy.incDayExp(day.facilityBonus);
    day.totalExp = economy.getDayExp();
    // Must precede `getLevel` below, or the bonus would still use the old level.
    day.levelUp = economy.incExp(day.totalExp);

    day.takings = economy.getDayGold();
    day.bonusPercent = economy.getLevel();
    // Multiplied as a double, so that large takings cannot overflow an int before the division.
    economy.incGold(toInt(static_cast<double>(day.takings) * day.bonusPercent / 100));
    day.totalGold = economy.getDayGold();
    economy.setDayGoldBack(day.totalGold);

    // The server tells its best day only on a load, so the days since then are counted here.
    day.bestDay = day.totalGold > economy.getBest();
    if (day.bestDay)
        economy.setBest(day.totalGold);
    return day;
}

} // namespace pimsy
