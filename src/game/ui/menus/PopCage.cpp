/*
 * Lets the player try out a cage's residents before anything is stored. `update` fills the strip
 * and the "before" view from the records and makes the present residents the first `_selection`. A
 * tap goes through `pick` to `select`, which redraws the "after" view and the cell marks. Only
 * `confirm` writes places back to the records, and cancelling simply leaves the selection unused.
 */
#include "game/ui/menus/PopCage.h"

#include "engine/Engine.h"
#include "game/assets/Buttons.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/holdings/AnimalMgr.h"

namespace pimsy {
namespace {

constexpr double TRAY_TOP = 330;
constexpr Rect STRIP{19, 16, 620, 132};
constexpr double FIRST_CELL = 66;
constexpr double CELL_PITCH = 136;
constexpr double STRIP_REACH = 625; ///< Where the strip's end stops.

PopCageDetail& addView(Sprite& panel, double x, const GameScreen& screen) {
    auto& view = panel.addAt<PopCageDetail>({x, -18}, screen.factory2());
    view.setScale(1.25);
    return view;
}

} // namespace

PopCage::PopCage(GameScreen& screen)
    : Popup({400, 172}), _screen(screen), _before(addView(_panel, -134, screen)),
      _after(addView(_panel, 134, screen)),
      _ok(centred(addButton(_panel, {-86, 94}, Assets::getAtlas(), "okBtn"))),
      _cancel(centred(addButton(_panel, {86, 94}, Assets::getAtlas(), "cancelBtn"))), _tray(add<Sprite>()),
      _strip(_tray.addAt<DragList>({STRIP.x, STRIP.y}, DragList::Direction::Horizontal, STRIP.width,
                                   STRIP.height, true)),
      _empty(addButton(_tray, {714, 46}, Assets::getAtlas(), "emptyBtn")),
      _sellBaby(addButton(_tray, {714, 110}, Assets::getAtlas(), "sellbabyBtn")) {
    // The views and buttons were added by the initialisers above, so the background has to be
    // moved beneath them.
    _panel.setChildIndex(addPicture(_panel, {}, Assets::getAtlas(), "cageImage"), 0);
    addCaption(_panel, {}, Assets::getAtlas(), "cageTxt");
    _tray.setChildIndex(addPicture(_tray, {}, Assets::getAtlas(), "cageTray"), 0);
    // The cells are made once, one for each possible animal, and `update` only hides and refills
    // them. Their centres lie at 66, 202, 338 and so on.
    for (int place = 0; place < MAX_ANIMAL; ++place)
        _cells.push_back(
            &_strip.content.addAt<PopCageObj>({FIRST_CELL + CELL_PITCH * place, STRIP.height / 2}));
}

void PopCage::init(int cage) {
    _cage = cage;
    update();
    grow(MENU_SECONDS);
    // The tray is a child of the popup and not of `_panel`, so it needs a tween of its own. That
    // tween and the arming must come after `grow`, which clears `_whileShown` and `_armed`.
    _tray.y = STAGE.height;
    _whileShown += Tween(MENU_SECONDS, Ease::BackOut).to(_tray.y, TRAY_TOP).start();
    playSound(Effect::MenuOpen);
    armControls();
}

void PopCage::update() {
    AnimalMgr& animals = AnimalMgr::getInstance();
    for (PopCageObj* cell : _cells)
        cell->destroy();
    int owned = 0;
    // An uncaged animal whose mate lives in cage 3 is marked as in use while cage 2 is arranged,
    // but can be picked for cage 3 of the same zoo.
    for (const MyAnimalData& animal : animals.getAllItem()) {
        // A pair is never split: one that has no cage can only join its mate.
        const MyAnimalData& holder = animal.pos() != 0 ? animal : animals.getItem(animal.mateCode());
        if (animal.level() > 0)
            _cells[owned++]->init(animal.code(), livesElsewhere(holder));
    }
    _strip.rewind();
    // The offset at which the last card reaches the strip's end: with 7 animals, 625 - 952 = -327.
    _strip.setLimit(STRIP_REACH - CELL_PITCH * owned);
    _before.init(residents());
    select(residents());
}

std::vector<MyAnimalData*> PopCage::residents() const {
    return AnimalMgr::getInstance().getAnimalByPos(_screen.currentZoo(), _cage);
}

// Cage numbers repeat in each zoo, so the area is compared too. Position 0 means no cage and never
// counts as elsewhere.
bool PopCage::livesElsewhere(const MyAnimalData& animal) const {
    return animal.pos() != 0 && (animal.pos() != _cage || animal.area() != _screen.currentZoo());
}

void PopCage::armControls() {
    _armed += _strip.arm();
    for (PopCageObj* cell : _cells)
        _armed += cell->touched.connect([this, cell](const Touch& touch) {
            // A touch that drags the strip must not pick the card under it.
            if (_strip.isTap(touch))
                pick(*cell);
        });
    arm(_ok, [this] { confirm(); });
    arm(_cancel, [this] { closePop(); });
    arm(_empty, [this] { select({}); });
    arm(_sellBaby, [this] { sellBaby(); });
}

void PopCage::pick(const PopCageObj& cell) {
    playSound(C_CLICK);
    _strip.stopGlide();
    if (!cell.checkSelect())
        return;
    MyAnimalData& picked = AnimalMgr::getInstance().getItem(cell.code());
    std::vector<MyAnimalData*> animals = _selection;
    // A cage holds one species, so picking an animal of another species drops the earlier choice.
    std::erase_if(animals, [&](const MyAnimalData* other) { return other->getCate() != picked.getCate(); });
    // Nothing erased means that the animal was not selected yet, so it is added; otherwise the
    // pick has just removed it. With a pair selected, picking one leaves its mate.
    if (std::erase(animals, &picked) == 0)
        animals.push_back(&picked);
    select(std::move(animals));
}

void PopCage::select(std::vector<MyAnimalData*> animals) {
    _selection = std::move(animals);
    _after.init(_selection);
    for (PopCageObj* cell : _cells)
        cell->active(std::ranges::count(_selection, cell->code(), &MyAnimalData::code) > 0);
}

void PopCage::confirm() {
    // The old residents must be cleared before the selection is placed. An animal that stays is in
    // both lists, and the reverse order would leave it without a cage.
    for (MyAnimalData* animal : residents()) {
        animal->setPos(0);
        animal->setArea(0);
    }
    for (MyAnimalData* animal : _selection) {
        animal->setPos(_cage);
        animal->setArea(_screen.currentZoo());
    }
    _screen.updateGame();
    closePop();
}

void PopCage::sellBaby() {
    // Goes by who lives in the cage according to the records, not by the unconfirmed selection.
    const std::vector<MyAnimalData*> animals = residents();
    if (!animals.empty() && animals.front()->happy() >= HAPPY_MALE_BABY)
        _screen.showPopup(PopupId::SellBaby, animals.front()->code());
    else
        _screen.showPopup(PopupId::NoBaby);
}

void PopCage::closePop() {
    // Ends the tray's opening tween, so that two tweens do not pull at its height. `shrink` leaves
    // `_whileShown` alone until the panel's tween is over, which lets the tray slide out
    // alongside.
    _whileShown.clear();
    _whileShown += Tween(MENU_SECONDS, Ease::BackIn).to(_tray.y, STAGE.height).start();
    shrink(MENU_SECONDS);
    playSound(Effect::MenuClose);
}

} // namespace pimsy
