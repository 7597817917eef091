/*
 * Shows the owned species in a scrolling list, followed by the empty slots, and turns taps and
 * buttons into further popups. The constructor makes one row for each possible species; `update`
 * only refills, moves and hides these rows, so the row pointers held by the touch handlers stay
 * good. `init` fills the list before it slides the panel in and arms the controls. The `_used`
 * count that `update` leaves behind later decides whether an adoption needs a free slot.
 */
#include "game/ui/menus/PopManage.h"

#include "game/assets/Buttons.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/holdings/AnimalMgr.h"
#include "game/manager/holdings/Economy.h"

#include <fmt/core.h>

namespace pimsy {
namespace {

constexpr Rect LIST{26, 80, 270, 364};
constexpr double ROW_PITCH = 134;
constexpr double LIST_REACH = 350; ///< Where the list's end stops.
constexpr double VACANT_GAP = 15;  ///< Sets the empty slots off from the species.
constexpr double ENTERS_FROM = -200;
constexpr double LEAVES_TO = -600;
constexpr int PARTNER_RUBIES_PER_GRADE = 20;

// Compares only with the species added last, so it relies on the records keeping the two animals
// of a species side by side. An owned pair then gives one entry.
std::vector<Species> ownedSpecies() {
    std::vector<Species> owned;
    for (const MyAnimalData& animal : AnimalMgr::getInstance().getAllItem())
        if (animal.level() > 0 && (owned.empty() || owned.back() != animal.getCate()))
            owned.push_back(animal.getCate());
    return owned;
}

} // namespace

PopManage::PopManage(GameScreen& screen)
    : Popup({}), _screen(screen),
      _list(_panel.addAt<DragList>({LIST.x, LIST.y}, DragList::Direction::Vertical, LIST.width, LIST.height)),
      _count(addLabel(_panel, {386, 126}, 110, 24)),
      _buy(addButton(_panel, {386, 352}, Assets::getAtlas(), "buyBtn")),
      _add(addButton(_panel, {386, 416}, Assets::getAtlas(), "addBtn")) {
    // Index 0 puts the picture behind the list, the label and the buttons, which the initialisers
    // have already added.
    _panel.setChildIndex(addPicture(_panel, {}, Assets::getAtlas(), "manageImage"), 0);
    addCaption(_panel, {}, Assets::getAtlas(), "manageTxt");
    for (int place = 0; place < SPECIES_NUM; ++place)
        _rows.push_back(&_list.content.add<PopManageObj>());
}

void PopManage::init() {
    show();
    update();
    _list.rewind();
    _panel.x = ENTERS_FROM;
    _motion = Tween(MENU_SECONDS, Ease::BackOut).to(_panel.x, 0).start();
    playSound(Effect::MenuOpen);

    _armed += _list.arm();
    // Hidden rows are connected as well, so a row that `update` brings into use later needs no new
    // handler. The tap check keeps a drag of the list from counting as a choice.
    for (PopManageObj* row : _rows)
        _armed += row->touched.connect([this, row](const Touch& touch) {
            if (_list.isTap(touch))
                onRowTapped(*row, touch.position);
        });
    arm(_buy, [this] { offerAdoption(); });
    arm(_add, [this] { addSlot(); });
    arm(_veil, TouchPhase::Began, [this] { hide(); });
}

void PopManage::update() {
    const std::vector<Species> species = ownedSpecies();
    const int slots = _screen.economy().getVolume();
    _used = static_cast<int>(species.size());
    for (int place = 0; place < SPECIES_NUM; ++place) {
        PopManageObj& row = *_rows[place];
        // With three species in use, rows 0 to 2 lie at 0, 134 and 268, and the first empty slot
        // at 402 + 15 = 417.
        row.y = ROW_PITCH * place + (place < _used ? 0 : VACANT_GAP);
        if (place < _used)
            row.init(species[place]);
        else if (place < slots)
            row.emptySlot();
        else
            row.destroy();
        // Has to follow `row.init`, which switches the mark off. Release is offered only when no
        // slot is free.
        if (place < _used && _used >= slots)
            row.releaseMode();
    }
    _count.setText(fmt::format("{}/{}", _used, slots));
    // Five slots give 350 - 134 * 5 = -320. The larger count is taken so that the last row can
    // still be reached if there are more species than slots.
    _list.setLimit(LIST_REACH - ROW_PITCH * std::max(slots, _used));
}

void PopManage::onRowTapped(const PopManageObj& row, Point position) {
    // The corner is tested first: on a row with a single animal, a touch there must not fall
    // through to the purchase of a partner.
    if (row.releasesAt(position)) {
        _screen.showPopup(PopupId::ReleaseAnimal, row.owned());
    } else if (const std::optional<int> partner = row.lackCode()) {
        // A partner of grade 3 costs 3 * 20 = 60 rubies.
        const int price = AnimalMgr::getInstance().getItem(*partner).getGrade() * PARTNER_RUBIES_PER_GRADE;
        _screen.showPopup(PopupId::BuyAnimal, std::vector{*partner, price});
        playSound(C_CLICK);
        _list.stopGlide();
    }
}

void PopManage::offerAdoption() {
    // With every species owned, no draw can need another slot.
    if (_used >= _screen.economy().getVolume() && _used < SPECIES_NUM)
        _screen.showPopup(PopupId::FullSlot);
    else
        _screen.showRandom();
}

void PopManage::addSlot() {
    const int slots = _screen.economy().getVolume();
    if (slots < Economy::MAX_VOLUME)
        _screen.showPopup(PopupId::AddSlot, slots);
    else
        _screen.showPopup(PopupId::MaxSlot);
}

void PopManage::hide() {
    close(Tween(MENU_SECONDS, Ease::BackOut).to(_panel.x, LEAVES_TO));
    playSound(Effect::MenuClose);
}

} // namespace pimsy
