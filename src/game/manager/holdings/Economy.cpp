/*
 * Changes the player's level and money and tells listeners about new gold or rubies once the value
 * is stored. Gold that is added also counts towards the day's takings, while gold that is set does
 * not.
 */
#include "game/manager/holdings/Economy.h"

#include "core/Numbers.h"
#include "game/manager/holdings/ItemCode.h"

namespace pimsy {

bool Economy::incExp(int amount) {
    _exp = addClamped(_exp, amount);
    const int before = _level;
    // A level set higher than the experience yields is kept: 5 stays 5 where the table says 3.
    _level = std::max(_level, _levels.getExpLevel(_exp));
    return _level > before;
}

void Economy::incDayExp(int amount) {
    _dayExp = addClamped(_dayExp, amount);
}

void Economy::setGold(int gold) {
    _gold = gold;
    goldChanged.emit(false);
}

void Economy::incGold(int amount, bool tween) {
    _gold = addClamped(_gold, amount);
    _dayGold = addClamped(_dayGold, amount);
    goldChanged.emit(tween);
}

void Economy::setRuby(int ruby) {
    _ruby = ruby;
    rubyChanged.emit();
}

void Economy::setVolume(int slots) {
    _volume = std::clamp(slots, 0, MAX_VOLUME);
}

void Economy::setExtend(int zoos) {
    _extend = std::clamp(zoos, 0, ZOO_NUM - 1);
}

} // namespace pimsy
