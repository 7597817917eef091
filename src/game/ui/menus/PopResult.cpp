/*
 * Settles the finished day and presents the figures on a board that drops in from above. `init`
 * settles and starts the save straight away, so the timed steps that follow only display results
 * that are already final. The bonus counts up later, and on a rise in level a banner crosses the
 * board before OK answers. `leave` then moves the board out and starts the shop phase.
 */
#include "game/ui/menus/PopResult.h"

#include "engine/Engine.h"
#include "game/assets/Buttons.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/online/AdMgr.h"
#include "game/manager/online/HouseAdMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/util/IxoFilter.h"

namespace pimsy {
namespace {

constexpr double ABOVE_STAGE = -240;
constexpr double FIRST_LINE = -88;
constexpr double LINE_PITCH = 28;

constexpr double COUNT_UP_AT = 1.3;
constexpr double LEVEL_UP_AT = 2;
constexpr Point BANNER_STRETCH{1.2, 0.8};

// Called from the initialiser list, so these pictures are in place before the accounts and buttons
// and lie behind them.
Sprite& addBoard(Sprite& page) {
    auto& board = page.addAt<Sprite>(STAGE.centre());
    addPicture(board, {}, Assets::getCommons(), "resultImage");
    addPicture(board, {}, Assets::getCommons(), "RetMis");
    addCaption(board, {}, Assets::getCommons(), "resultTxt");
    return board;
}

} // namespace

PopResult::Account::Account(int digits)
    : bonus(addNumber(*this, {105, 6}, 3, "numILv")), total(addNumber(*this, {116, 59}, digits, "numTxtR")) {
    addCaption(*this, {-116, FIRST_LINE}, Assets::getCommons(), "zooTxt");
    // Zoo 0 has its line at -88, zoo 1 at -60, and so on downwards.
    for (int zoo = 0; zoo < ZOO_NUM; ++zoo)
        lines[zoo] = &addNumber(*this, {116, FIRST_LINE + LINE_PITCH * zoo}, digits, "numTxt");
}

void PopResult::Account::show(const std::array<int, ZOO_NUM>& amounts, int bonusAmount, int totalAmount) {
    for (int zoo = 0; zoo < ZOO_NUM; ++zoo)
        lines[zoo]->setNum(amounts[zoo]);
    bonus.setNum(bonusAmount);
    total.setNum(totalAmount);
}

PopResult::PopResult(GameScreen& screen)
    : Page(Heading::Result), _screen(screen), _board(addBoard(_panel)),
      _gold(_board.addAt<Account>({-146, 0}, 6)), _exp(_board.addAt<Account>({146, 0}, 3)),
      _best(addPicture(_board, {-314, 50}, Assets::getCommons(), "best")),
      _ok(centred(addButton(_board, {0, 149}, Assets::getCommons(), "okBtn_r"))),
      _levelUp(addPicture(_board, {0, -10}, Assets::getCommons(), "levelup")) {}

void PopResult::init() {
    show();
    _panel.y = ABOVE_STAGE;
    _motion = Tween(1, Ease::BounceOut).to(_panel.y, STAGE.centre().y).start();

    const Settlement day = settleAndSave();
    // Gold first appears without its bonus, which `countUpBonus` adds later. Experience is shown
    // complete at once.
    _gold.show(day.gold, 0, day.takings);
    _exp.show(day.exp, day.facilityBonus, day.totalExp);
    _best.visible = day.bestDay;
    _levelUp.visible = false;
    IxoFilter::setFilter(IxoFilter::GRAYSCALE, _ok); // Until it answers.
    // On a rise in level OK stays grey until the banner has passed, so the player cannot leave
    // before seeing it.
    if (day.levelUp)
        _whileShown += delayedCall(LEVEL_UP_AT, [this] { celebrateLevel(); });
    else
        armOk();
    // The settlement is captured by value, since the local has gone when the timer fires.
    _whileShown += delayedCall(COUNT_UP_AT, [this, day] { countUpBonus(day); });
    playSound(Effect::Reveal);
    HouseAdMgr::getInstance().show();
}

// Also takes down the house ad that `init` put up. Without that it would stay over whatever comes
// next.
void PopResult::destroy() {
    dismiss();
    HouseAdMgr::getInstance().hide();
}

// Changes the player's gold and experience, so a day may pass through here only once: by `init` or
// by `settleUnseen`, not both.
Settlement PopResult::settleAndSave() {
    const Settlement day = settleDay(_screen.economy(), _screen.currentZoo());
    ConnectMgr::getInstance().startConn(Request::Save, day.totalGold);
    return day;
}

void PopResult::countUpBonus(const Settlement& day) {
    // With takings of 1000 at level 12, the bonus runs from 0 to 12 while the total runs from 1000
    // to 1120.
    _whileShown += Tween(0.5)
                       .between(0, day.bonusPercent, _gold.bonus.counter())
                       .between(day.takings, day.totalGold, _gold.total.counter())
                       .start();
    playSound(Effect::LevelBonus);
}

// The banner slides in during the first half second, leaves from 2 to 2.5, and OK answers at 3. As
// `init` starts this after 2 seconds, OK comes 5 seconds after the board was opened.
void PopResult::celebrateLevel() {
    _levelUp.visible = true;
    _levelUp.x = 400;
    _levelUp.scaleX = BANNER_STRETCH.x;
    _levelUp.scaleY = BANNER_STRETCH.y;
    _whileShown += Tween(0.5, Ease::BackOut).to(_levelUp.x, 0).scale(_levelUp, 1).start();
    playSound(C_LEVELUP0);
    _whileShown += delayedCall(0.8, [] { playSound(C_LEVELUP1); });
    _whileShown += delayedCall(2, [this] {
        _whileShown += Tween(0.5, Ease::BackIn)
                           .to(_levelUp.x, -800)
                           .to(_levelUp.scaleX, BANNER_STRETCH.x)
                           .to(_levelUp.scaleY, BANNER_STRETCH.y)
                           .start();
    });
    _whileShown += delayedCall(3, [this] { armOk(); });
}

void PopResult::armOk() {
    IxoFilter::setFilter(IxoFilter::IDENTITY, _ok);
    arm(_ok, [this] { leave(); });
}

void PopResult::leave() {
    // Disarms OK first: a second press during the exit would start the shop phase twice.
    _armed.clear();
    _screen.updateGame();
    // Not `close`: the veil has to stay for the moment between the board's exit and the shop phase.
    _motion = Tween(0.7, Ease::BackIn).to(_panel.y, ABOVE_STAGE).start();
    // The board needs 0.7 seconds to leave, so the shop phase starts 0.3 seconds after it has
    // gone.
    _whileShown += delayedCall(1, [this] {
        _screen.startShop();
        destroy();
    });
    AdMgr::getInstance().showFullBanner();
}

} // namespace pimsy
