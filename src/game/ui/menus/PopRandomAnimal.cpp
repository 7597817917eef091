/*
 * Runs a paid draw through three phases: the choice of an offer, the wait and the reveal. `draw`
 * checks the funds, enters the wait and sends the request; `reveal` follows when the save is in,
 * and a failed request leads back to `choose`. Each change of phase goes through `enter`, which
 * sets the visible parts and drops the timers and handlers of the phase before. Whatever a phase
 * adds to `_whileShown` must therefore be added after its call of `enter`.
 */
#include "game/ui/menus/PopRandomAnimal.h"

#include "engine/Engine.h"
#include "game/assets/Buttons.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/holdings/AnimalMgr.h"
#include "game/manager/holdings/Economy.h"
#include "game/net/ConnectMgr.h"
#include "game/util/Language.h"

namespace pimsy {

struct PopRandomAnimal::Offer {
    int price;
    // Opened in place of a draw when the funds fall short of the price.
    PopupId tooPoor;
    const char* kind; ///< As the server names it.
    int icon;
};

namespace {

constexpr Localized OPENING{"동물은 랜덤으로 분양됩니다.", "The random animal is given."};
constexpr Localized DRAWING{"동물을 분양 받는 중입니다.", "The animal is being given."};
constexpr Localized LEVEL_TIP{"이미 있는 동물을 다시 뽑으면 레벨이 올라가요.",
                              "If you get the animal that you have already, the level of animal is upgrade."};
constexpr Localized RESALE_TIP{"레벨이 Max라면 자동 되팔기가 됩니다.",
                               "If the level of animal is max, the animal is resold automatically."};
constexpr Localized LEVEL_RAISED{"동물의 레벨이 올랐습니다!", "The level of the animal was upgraded."};
constexpr Localized RESOLD{"최고레벨 입니다. 동물을 판매합니다.",
                           "It is the highest level. The animal will be sold."};

// The tip replaces the text 1.8 seconds into the wait, which leaves it at least 1.7 seconds before
// the earliest reveal at 3.5.
constexpr double TIP_AT = 1.8;
constexpr double LEVEL_TIP_CHANCE = 0.6;
constexpr double EARLIEST_REVEAL = 3.5;
constexpr double SAVE_POLL = 0.2;
constexpr int LOADING_FPS = 6;
constexpr Point SHOW_CENTRE{0, -22};
constexpr TextStyle TEXT_STYLE{.size = 13, .bold = true, .vertical = Align::Start, .shrinkToFit = true};

std::string congratulation(const MyAnimalData& animal) {
    return isKorean() ? "축하합니다." + withObjectParticle(animal.getKname()) + " 뽑았습니다."
                      : "Congratulate! You got " + animal.getEname();
}

} // namespace

PopRandomAnimal::PopRandomAnimal(GameScreen& screen)
    : Popup(STAGE.centre()), _screen(screen),
      _background(addPicture(_panel, {}, Assets::getAtlas(), "randomImage")),
      _normal(addButton(_panel, SHOW_CENTRE - Point{94, 0}, Assets::getAtlas(), "normalBtn")),
      _special(addButton(_panel, SHOW_CENTRE + Point{94, 0}, Assets::getAtlas(), "specialBtn")),
      _loading(_panel.addAt<MovieClip>(SHOW_CENTRE, Assets::getAtlas().clip("loading"), LOADING_FPS)),
      _rewardIcon(addPicture(_panel, SHOW_CENTRE, Assets::getAtlas(), "rewardIcon")),
      _reward(_panel.addAt<PopCageObj>(SHOW_CENTRE, PopCageObj::Layout::Reward)),
      _text(_panel.addAt<TextField>({-155, 100}, 310, 70, TEXT_STYLE)),
      _close(centred(addButton(_panel, {204, -154}, Assets::getAtlas(), "xBtn"))) {
    addCaption(_panel, {}, Assets::getAtlas(), "randomTxt");
}

void PopRandomAnimal::init() {
    // Both offers are static because the button handlers use them long after this call has
    // returned.
    static constexpr Offer NORMAL{10000, PopupId::LinkCharge, "G", 0};
    static constexpr Offer SPECIAL{25, PopupId::LinkRubyCharge, "R", 1};

    grow(MENU_SECONDS);
    choose();
    playSound(Effect::MenuOpen);
    // The balance is read at the press, not when the popup opens, so gold gained in between
    // counts.
    arm(_normal, [this] { draw(NORMAL, _screen.economy().getGold()); });
    arm(_special, [this] { draw(SPECIAL, _screen.economy().getRuby()); });
    arm(_close, [this] { closePop(); });
}

void PopRandomAnimal::enter(Phase phase, std::string text) {
    // Clearing first keeps a late tip or an old wait from changing the text or the phase that is
    // being entered.
    _whileShown.clear();
    // The close button goes as well, so the player cannot leave in the middle of a draw; `reveal`
    // brings it back after a pause.
    _normal.visible = _special.visible = _close.visible = phase == Phase::Choosing;
    _background.setFrame(phase == Phase::Choosing ? 0 : 1);
    _loading.setRunning(phase == Phase::Drawing);
    _rewardIcon.visible = phase == Phase::Drawing;
    _reward.visible = phase == Phase::Revealed;
    _text.setText(std::move(text));
}

void PopRandomAnimal::choose() {
    enter(Phase::Choosing, OPENING.text());
}

void PopRandomAnimal::draw(const Offer& offer, int funds) {
    // Funds equal to the price are enough: 25 rubies buy the special draw. A refusal leaves the
    // phase as it was, so the player can choose again.
    if (funds < offer.price) {
        playSound(Effect::Refusal);
        _screen.showPopup(offer.tooPoor);
        return;
    }
    enter(Phase::Drawing, DRAWING.text());
    _rewardIcon.setFrame(offer.icon);
    playSound(Effect::Draw);

    ConnectMgr& server = ConnectMgr::getInstance();
    _whileShown += delayedCall(TIP_AT, [this] {
        _text.setText((sideRng().chance(LEVEL_TIP_CHANCE) ? LEVEL_TIP : RESALE_TIP).text());
    });
    // The signal reports failures of other requests too, hence the test. Going back to the choice
    // also drops the tip and the wait for the save, so no reveal can follow a failed draw.
    _whileShown += server.failed.connect([this](Request request) {
        if (request == Request::RandomAnimal)
            choose();
    });
    awaitSave(_whileShown, EARLIEST_REVEAL, SAVE_POLL, [this] { reveal(); });
    // Sent last, so that even an immediate failure finds its handler connected.
    server.startConn(Request::RandomAnimal, offer.kind);
}

void PopRandomAnimal::reveal() {
    const ConnectMgr& server = ConnectMgr::getInstance();
    const MyAnimalData* animal = server.getRandAnimal();
    if (!animal) // The draw was abandoned for another request, whose answer has set the flag.
        return choose();

    // Comes before the delayed call below, which it would otherwise clear.
    enter(Phase::Revealed, congratulation(*animal));
    _reward.init(animal->code(), false);
    // The panel jumps to 0.4 of its size and springs back to full size within a quarter of a
    // second.
    _panel.setScale(0.4);
    _motion = Tween(0.25, Ease::BackInOut).scale(_panel, 1).start();
    playSound(Effect::Reveal);
    _screen.updateManage();

    const auto outcome = static_cast<Adoption>(server.getAnimalLvType());
    // A new animal only has to wait a second for the close button. After a raised level or a
    // resale the congratulation stays for 1.7 seconds, and then the outcome takes its place as the
    // button appears.
    _whileShown += delayedCall(outcome == Adoption::New ? 1 : 1.7, [this, outcome] {
        _close.visible = true;
        if (outcome != Adoption::New)
            _text.setText((outcome == Adoption::LevelRaised ? LEVEL_RAISED : RESOLD).text());
    });
}

void PopRandomAnimal::closePop() {
    shrink(MENU_SECONDS);
    playSound(Effect::MenuClose);
}

} // namespace pimsy
