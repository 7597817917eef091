/*
 * Runs a popup with two pages that are built once and then shown in turn. `setData` turns to a
 * page and resets the chosen offer, and `setBox` moves the choice. `confirm` acts on the page in
 * view: on the gold page it compares the price with the rubies in hand, then either sends the
 * offer to the server or points to the ruby purchase. The balance is not altered here.
 */
#include "game/ui/menus/PopCharge.h"

#include "engine/Engine.h"
#include "game/assets/Buttons.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/holdings/Economy.h"
#include "game/manager/online/OfferwallMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/util/Language.h"

namespace pimsy {
namespace {

struct Exchange {
    int rubies;
    int gold;
};

// The order matters: a row's index chooses the offer, and that index plus one is sent to the
// server. Larger offers give more for each ruby, from 1000 gold at 10 rubies to 1300 at 500.
constexpr auto RUBY_TO_GOLD = std::to_array<Exchange>(
    {{10, 10000}, {30, 31500}, {50, 55000}, {100, 115000}, {300, 360000}, {500, 650000}});
// The offer of 50 rubies for 55000 gold.
constexpr int PRESELECTED = 2;
constexpr double FIRST_ROW = -120;
// Six rows put the last at -120 + 5 * 37 = 65, just above the buttons at 90.
constexpr double ROW_PITCH = 37;

constexpr auto BANNERS = std::to_array<Point>({{-84, -84}, {84, -84}, {-84, 26}, {84, 26}});
// Runs parallel to `BANNERS`: the banner at index 2, placed at (-84, 26), opens the entry at index
// 2 here. A new banner needs an entry in both.
constexpr std::array OFFERWALLS{&OfferwallMgr::showTNK, &OfferwallMgr::showAdSync, &OfferwallMgr::showAdpop,
                                &OfferwallMgr::openNas};

enum IconFrame { GOLD_ICON = 2, RUBY_ICON = 3 };

/// Returns the row's selection box, which lies under all of it and takes its touches.
MovieClip& addRow(Sprite& page, double y, Exchange exchange) {
    const TextureAtlas& commons = Assets::getCommons();
    MovieClip& box = addPicture(page, {0, y}, commons, "chargeBox");
    auto& row = page.addAt<Sprite>({0, y});
    row.touchable = false;
    addPicture(row, {-104, 0}, commons, "chargeIcon", RUBY_ICON);
    addNumber(row, {-48, 0}, 6, "numTxt").setNum(exchange.rubies);
    addPicture(row, {-10, 0}, commons, "chargeArrow");
    addPicture(row, {34, 0}, commons, "chargeIcon", GOLD_ICON);
    addNumber(row, {128, 0}, 6, "numTxt").setNum(exchange.gold);
    return box;
}

} // namespace

PopCharge::PopCharge(GameScreen& screen)
    : Popup(STAGE.centre()), _screen(screen), _goldPage(_panel.add<Sprite>()),
      _freePage(_panel.add<Sprite>()),
      _goldTab(addPicture(_panel, {-74, -176}, Assets::getCommons(), "chargeGold")),
      _freeTab(addPicture(_panel, {74, -176}, Assets::getCommons(), "chargeFree")),
      _ok(addButton(_panel, {-160, 90}, Assets::getCommons(), "okBtn")),
      _cancel(addButton(_panel, {5, 90}, Assets::getCommons(), "cancelBtn")) {
    const TextureAtlas& commons = Assets::getCommons();
    // The pages, tabs and buttons are already in the panel, so the background has to be put
    // beneath them.
    _panel.setChildIndex(centred(addPicture(_panel, {}, commons, "chargeImage")), 0);
    addCaption(_panel, {0, -176}, commons, "chargeTxt");
    for (int offer = 0; offer < std::ssize(RUBY_TO_GOLD); ++offer)
        _boxes.push_back(&addRow(_goldPage, FIRST_ROW + ROW_PITCH * offer, RUBY_TO_GOLD[offer]));
    // Each banner has two neighbouring frames, one per language, so banner 3 uses frames 6 and 7.
    for (int banner = 0; banner < std::ssize(BANNERS); ++banner)
        _banners.push_back(
            &addPicture(_freePage, BANNERS[banner], commons, "freeBanner", 2 * banner + languageFrame()));
}

void PopCharge::init(ChargeTab tab) {
    // The page is set before the popup becomes visible, while the arming below has to wait until
    // after `grow`, which disarms everything.
    setData(tab);
    grow(MENU_SECONDS);
    playSound(Effect::MenuOpen);
    for (int offer = 0; offer < std::ssize(_boxes); ++offer)
        arm(*_boxes[offer], TouchPhase::Began, [this, offer] { setBox(offer); });
    for (int banner = 0; banner < std::ssize(_banners); ++banner)
        arm(*_banners[banner], TouchPhase::Began, [this, banner] { openOfferwall(banner); });
    arm(_goldTab, TouchPhase::Began, [this] { switchTo(ChargeTab::Gold); });
    arm(_freeTab, TouchPhase::Began, [this] { switchTo(ChargeTab::Free); });
    arm(_ok, [this] { confirm(); });
    arm(_cancel, [this] { closePop(); });
}

void PopCharge::setData(ChargeTab tab) {
    _type = tab;
    _goldPage.visible = tab == ChargeTab::Gold;
    _freePage.visible = tab == ChargeTab::Free;
    _goldTab.setFrame(_goldPage.visible ? 0 : 1);
    _freeTab.setFrame(_freePage.visible ? 0 : 1);
    setBox(PRESELECTED);
}

void PopCharge::switchTo(ChargeTab tab) {
    // Touching the tab already in view must not reach `setData`, which would put the player's
    // chosen offer back to the preselected one.
    if (tab != _type)
        setData(tab);
}

void PopCharge::setBox(int offer) {
    _boxSelect = offer;
    for (MovieClip* box : _boxes)
        box->setFrame(box == _boxes[offer] ? 1 : 0);
}

void PopCharge::openOfferwall(int banner) {
    (OfferwallMgr::getInstance().*OFFERWALLS[banner])();
}

// On the free page there is nothing to buy, so OK only closes. On the gold page a balance equal to
// the price is enough: 50 rubies pay for the offer of 50. The request counts offers from 1, so
// index 2 is sent as 3. The popup stays open while the server answers.
void PopCharge::confirm() {
    if (_type == ChargeTab::Free)
        closePop();
    else if (RUBY_TO_GOLD[_boxSelect].rubies > _screen.economy().getRuby())
        _screen.showPopup(PopupId::LinkRubyCharge);
    else
        ConnectMgr::getInstance().connCharge(_boxSelect + 1);
}

void PopCharge::closePop() {
    shrink(MENU_SECONDS);
    // An offerwall may have paid out.
    if (_type == ChargeTab::Free)
        ConnectMgr::getInstance().startConn(Request::RubyInfo);
}

} // namespace pimsy
