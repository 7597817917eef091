/*
 * Shows a row of zoos to travel to or to unlock. `getExtend` is the index of the last open zoo,
 * and both `update` and `choose` read it afresh, so what is drawn and what a click does follow the
 * same count.
 */
#include "game/ui/menus/PopGoOther.h"

#include "engine/Engine.h"
#include "game/assets/Buttons.h"
#include "game/manager/holdings/Economy.h"
#include "game/util/IxoFilter.h"
#include "game/util/Language.h"

namespace pimsy {
namespace {

constexpr Localized ZOO_NAME{"동물원 ", "Zoo "};
constexpr double ENTRY_PITCH = 156;

/// The Korean frames of "extendBtn"; the English one follows each.
enum ButtonFrame { LOCKED = 0, OPEN = 2 };

} // namespace

PopGoOther::Entry::Entry(int zoo)
    : button(addPicture(*this, {0, 22}, Assets::getCommons(), "extendBtn")),
      price(addLabel(*this, {10, 36}, 34, 12, std::to_string(zoo * RUBIES_PER_ZOO))) {
    // Zoos are numbered from 0 in the code and from 1 on screen.
    addLabel(*this, {0, -66}, 130, 18, ZOO_NAME.text() + std::to_string(zoo + 1));
}

PopGoOther::PopGoOther(GameScreen& screen)
    : Popup(STAGE.centre()), _screen(screen),
      _close(centred(addButton(_panel, {248, -114}, Assets::getCommons(), "xBtn"))) {
    _panel.setChildIndex(addPicture(_panel, {}, Assets::getCommons(), "goPan"), 0);
    addCaption(_panel, {}, Assets::getCommons(), "goTxt");
    for (int zoo = 0; zoo < ZOO_NUM; ++zoo)
        _entries[zoo] = &_panel.add<Entry>(zoo);
}

void PopGoOther::init() {
    grow(0.2, Axes::Horizontal);
    update();
    for (int zoo = 0; zoo < ZOO_NUM; ++zoo)
        _armed += _entries[zoo]->button.onClick([this, zoo] { choose(zoo); });
    arm(_close, [this] { dismiss(); });
}

void PopGoOther::update() {
    // In another player's zoos only the open ones are listed: `getExtend` of 1 shows two entries.
    const int shown = _screen.friFlag() ? _screen.economy().getExtend() + 1 : ZOO_NUM;
    for (int zoo = 0; zoo < ZOO_NUM; ++zoo) {
        Entry& entry = *_entries[zoo];
        const bool open = zoo <= _screen.economy().getExtend();
        entry.visible = zoo < shown;
        // Centres the shown entries on the panel: three stand at -156, 0 and 156, two at -78 and
        // 78. Dividing by 2.0 keeps the half step.
        entry.x = ENTRY_PITCH * (zoo - (shown - 1) / 2.0);
        entry.price.visible = !open;
        // An open zoo in English takes frame 2 + 1 = 3.
        entry.button.setFrame((open ? OPEN : LOCKED) + languageFrame());
        IxoFilter::setFilter(zoo == _screen.currentZoo() ? IxoFilter::GRAYSCALE : IxoFilter::IDENTITY,
                             entry.button);
    }
}

// Zoos are unlocked in order. With `getExtend` at 1, zoos 0 and 1 can be visited, zoo 2 is offered
// for sale, and zoo 3 only brings up a notice. Choosing the zoo already on show does nothing.
void PopGoOther::choose(int zoo) {
    const int firstLocked = _screen.economy().getExtend() + 1;
    if (zoo > firstLocked) {
        _screen.showPopup(PopupId::SecondExtend);
    } else if (zoo == firstLocked) {
        _screen.showPopup(PopupId::Extend, zoo);
    } else if (zoo != _screen.currentZoo()) {
        _screen.gotoOtherZoo(zoo);
        dismiss();
    }
}

} // namespace pimsy
