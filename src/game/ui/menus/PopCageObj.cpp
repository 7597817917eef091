/*
 * Shows an animal's card and keeps its state in the pictures themselves: `code` reads the
 * thumbnail's frame, and `checkSelect` the visibility of the mark. Changing either for looks alone
 * would change what the cage menu picks.
 */
#include "game/ui/menus/PopCageObj.h"

#include "game/manager/holdings/AnimalMgr.h"

namespace pimsy {
namespace {

constexpr double REWARD_SCALE = 4.0 / 3;

} // namespace

PopCageObj::PopCageObj(Layout layout)
    : _slot(addPicture(*this, {}, Assets::getAtlas(), "slot")),
      _thumb(addPicture(*this, {-50, -56}, Assets::getAtlas(), "thumbAnimal")),
      _grade(addPicture(*this, {-44, -44}, Assets::getAtlas(), "iconFoot")),
      _name(addLabel(*this, {0, 35}, 104, 12)), _level(addLabel(*this, {0, 50}, 104, 12)),
      _inUse(addPicture(*this, {0, -16}, Assets::getAtlas(), "empty")) {
    visible = false;
    if (layout == Layout::Reward) {
        setScale(REWARD_SCALE);
        // Magnified text would blur, so the name is set larger and not scaled.
        TextStyle larger = _name.style();
        larger.size *= REWARD_SCALE;
        _name.setStyle(larger);
        // Cancels the card's own scale: size 12 becomes 16, and 4/3 times 3/4 draws it at exactly
        // that size.
        _name.setScale(1 / REWARD_SCALE);
        _level.visible = false;
        _name.y += 7;
        _thumb.y += 2;
        _grade.y += 2;
    }
}

void PopCageObj::init(int code, bool inUse) {
    const MyAnimalData& animal = AnimalMgr::getInstance().getItem(code);
    _thumb.setFrame(code);
    // Grades count from 1 and frames from 0.
    _grade.setFrame(animal.getGrade() - 1);
    _name.setText(nameText(animal));
    _level.setText(levelText(animal));
    _thumb.alpha = inUse ? 0.45 : 1;
    _inUse.visible = inUse;
    visible = true;
}

} // namespace pimsy
