#pragma once

#include "core/Signal.h"
#include "game/manager/holdings/ExpMgr.h"

namespace pimsy {

/// The player's level, experience and money, and today's share of them. The game screen owns the one there
/// is. Sums stop at the ends of `int`, whatever the server has sent.
class Economy {
public:
    /// Gold or rubies have been written, even with the value they had.
    Signal<bool /*tween*/> goldChanged;
    Signal<> rubyChanged;

    [[nodiscard]] int getLevel() const { return _level; }
    void setLevel(int level) { _level = level; }
    [[nodiscard]] int getExp() const { return _exp; }
    void setExp(int exp) { _exp = exp; }
    [[nodiscard]] double getExpBar() const { return _levels.getExpBar(_exp); }

    /// True when the level rose with it. The level never falls.
    bool incExp(int amount);
    [[nodiscard]] int getDayExp() const { return _dayExp; }
    void incDayExp(int amount);

    [[nodiscard]] int getGold() const { return _gold; }
    void setGold(int gold);

    /// Adds to the gold and to today's takings.
    void incGold(int amount, bool tween = false);
    [[nodiscard]] int getDayGold() const { return _dayGold; }
    [[nodiscard]] int getDayGoldBack() const { return _dayGoldBack; }
    void setDayGoldBack(int takings) { _dayGoldBack = takings; }
    [[nodiscard]] int getBest() const { return _best; }
    void setBest(int best) { _best = best; }

    [[nodiscard]] int getRuby() const { return _ruby; }
    void setRuby(int ruby);

    /// Animal slots, brought into 0 to `MAX_VOLUME`.
    [[nodiscard]] int getVolume() const { return _volume; }
    void setVolume(int slots);

    /// Zoos beyond the first, brought into 0 to 2.
    [[nodiscard]] int getExtend() const { return _extend; }
    void setExtend(int zoos);

    /// Today's gold and experience start again from 0.
    void startDay() { _dayGold = _dayExp = 0; }

    static constexpr int MAX_VOLUME = 30;

private:
    ExpMgr _levels;
    int _level = 1;
    int _exp = 0;
    int _dayExp = 0;
    int _gold = 0;
    int _dayGold = 0;
    int _dayGoldBack = 0;
    int _best = 0;
    int _ruby = 0;
    int _volume = 0;
    int _extend = 0;
};

} // namespace pimsy
