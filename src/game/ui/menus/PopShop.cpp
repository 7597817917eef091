/*
 * Sells one level of the item passed to `init`, with the present level and the next one side by
 * side. `buyItem` takes the gold and raises the level locally, starts the save and leaves it to
 * `chkBuyItem` to close the popup once the save is in. `_saving` links these steps: it blocks a
 * second purchase in the meantime and tells `closePop` that the map needs a refresh.
 */
#include "game/ui/menus/PopShop.h"

#include "game/assets/Buttons.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/holdings/Economy.h"
#include "game/manager/holdings/ItemMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/menus/PopHelp.h"
#include "game/util/Language.h"

#include <utility>

namespace pimsy {
namespace {

constexpr double SAVE_POLL = 0.1;

/// From `ALBA1` on.
constexpr auto JOBS = std::to_array<Localized>({
    {"동물 괴롭히는 손님을 막고 탈출한 동물을 잡아줘요.",
     "To prevent harassing the guests who escaped animals animals catch me."},
    {"동물우리의 쓰레기를 청소 해줘요.", "Let me clean up our trash animals."},
    {"창고에 물품을 배달 해 줘요.", "Let me deliver the goods in the warehouse."},
});

// Called from the initialiser list, so that the card exists before the two sides, the price and
// the buttons are placed on it.
Sprite& addCard(Sprite& panel) {
    auto& card = panel.addAt<Sprite>({-132, 0});
    addPicture(card, {}, Assets::getAtlas(), "shopImage");
    addCaption(card, {}, Assets::getAtlas(), "shopTxt");
    return card;
}

} // namespace

PopShop::PopShop(GameScreen& screen)
    : Popup({400, 228}), _screen(screen), _card(addCard(_panel)),
      _current(_card.addAt<ShopSide>({-118, 0}, ShopSide::CURRENT)),
      _next(_card.addAt<ShopSide>({118, 0}, ShopSide::NEXT)), _job(addLabel(_card, {0, 66}, 440, 12)),
      _price(addNumber(_card, {14, 96}, 6, "numScore", NumObj::Atlas::Game)),
      _ok(centred(addButton(_card, {-86, 146}, Assets::getAtlas(), "okBtn"))),
      _cancel(centred(addButton(_card, {86, 146}, Assets::getAtlas(), "cancelBtn"))) {
    _panel.addAt<PopHelp>({254, 0});
}

void PopShop::init(ItemCode code) {
    _cate = code;
    _saving = false;
    // Only the workers have a job; the cage codes after them have none.
    _job.visible = code >= ALBA1 && code - ALBA1 < std::ssize(JOBS);
    if (_job.visible)
        _job.setText(JOBS[code - ALBA1].text());
    _current.init(code);
    _next.init(code);
    // At the top level there is no price, so 0 is shown, and `buyItem` refuses the sale.
    _price.setNum(nextPrice().value_or(0));
    // Follows `setNum`, because the centre depends on the digits now shown.
    _price.centrePivot();

    grow(MENU_SECONDS);
    playSound(Effect::MenuOpen);
    arm(_ok, [this] { buyItem(); });
    arm(_cancel, [this] { closePop(); });
}

std::optional<int> PopShop::nextPrice() const {
    const ItemMgr& items = ItemMgr::getInstance();
    const int level = items.getItem(_cate);
    if (level >= items.getMaxLv(_cate))
        return std::nullopt;
    // The list is indexed by the present level: going from level 0 to 1 costs entry 0, from 2 to 3
    // entry 2. The check above keeps the top level from reading past the steps on sale.
    return items.getItemEff(_cate).price()[level];
}

void PopShop::buyItem() {
    // OK stays armed during the save, so another press would otherwise charge for one more level.
    if (_saving)
        return;
    Economy& economy = _screen.economy();
    const std::optional<int> price = nextPrice();
    // The price is read only if there is one. Both cases are refused with the sound, but only a
    // lack of gold leads on to the offer of more.
    if (!price || economy.getGold() < *price) {
        playSound(Effect::Refusal);
        if (price)
            _screen.showPopup(PopupId::LinkCharge);
        return;
    }
    ItemMgr& items = ItemMgr::getInstance();
    // Gold and level both change before the save is started, so it cannot go out with one but not
    // the other.
    economy.setGold(economy.getGold() - *price);
    items.setItem(_cate, items.getItem(_cate) + 1);
    _saving = true;
    ConnectMgr::getInstance().startConn(Request::Save, 0);
    chkBuyItem();
}

void PopShop::chkBuyItem() {
    awaitSave(_whileShown, SAVE_POLL, SAVE_POLL, [this] {
        playSound(Effect::Purchase);
        closePop();
    });
}

void PopShop::closePop() {
    // Also on Cancel: the level is bought, and once the veil has gone a day may start.
    _whileShown.clear();
    // Reads and resets the flag in one step, so the map is refreshed once for a purchase and not
    // at all without one.
    if (std::exchange(_saving, false))
        _screen.updateGame();
    shrink(MENU_SECONDS);
    playSound(Effect::MenuClose);
}

} // namespace pimsy
