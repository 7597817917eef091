/*
 * Displays one list row, either a species with its two animals or an empty slot, and answers what
 * a touch on it means without acting on it. `init` and `emptySlot` both rebuild `_owned` and
 * switch the release mark off, so `releaseMode` has to be called after them. `lackCode` and
 * `releasesAt` depend on that state.
 */
#include "game/ui/menus/PopManageObj.h"

#include "game/manager/holdings/AnimalMgr.h"

namespace pimsy {
namespace {

/// The release corner lies right of and above this point.
constexpr Point RELEASE_CORNER{210, 60};

enum Background { IN_USE, VACANT };

} // namespace

PopManageObj::Side::Side()
    : thumb(addAt<Image>({-50, 22})), grade(addPicture(*this, {-32, 112}, Assets::getAtlas(), "iconFoot")),
      level(addLabel(*this, {12, 112}, 62, 12)), prompt(addAt<Sprite>({0, 80})) {
    addPicture(prompt, {}, Assets::getAtlas(), "txtClick");
    addCaption(prompt, {}, Assets::getAtlas(), "clickTxt");
}

void PopManageObj::Side::init(const MyAnimalData& animal) {
    // Level 0 stands for an animal the player does not have: it gets the other set of thumbnails
    // and the prompt to click.
    const bool missing = animal.level() == 0;
    thumb.setPicture(Assets::getAtlas().clip(missing ? "thumbAnimal2" : "thumbAnimal").at(animal.code()));
    // Grades count from 1 and frames from 0.
    grade.setFrame(animal.getGrade() - 1);
    level.setText(levelText(animal));
    prompt.visible = missing;
}

PopManageObj::PopManageObj()
    : _background(addPicture(*this, {}, Assets::getAtlas(), "manageRow")),
      _details(add<Sprite>()), _sides{&_details.addAt<Side>({76, 0}), &_details.addAt<Side>({184, 0})},
      _name(addLabel(_details, {130, 16}, 84, 12)),
      _releaseMark(addPicture(_details, {RELEASE_CORNER.x, 0}, Assets::getAtlas(), "forest")) {}

void PopManageObj::init(Species species) {
    _owned.clear();
    // The two animals of a species have neighbouring codes: species 3 has 6 and 7.
    for (const int sex : {0, 1}) {
        const MyAnimalData& animal = AnimalMgr::getInstance().getItem(species * 2 + sex);
        _sides[sex]->init(animal);
        _name.setText(nameText(animal));
        if (animal.level() > 0)
            _owned.push_back(animal.code());
    }
    _background.setFrame(IN_USE);
    defaultMode();
    _details.visible = visible = true;
}

void PopManageObj::emptySlot() {
    // Without this a reused row would keep its former animals, and a tap on the empty slot could
    // offer a partner.
    _owned.clear();
    _background.setFrame(VACANT);
    defaultMode();
    _details.visible = false;
    visible = true;
}

std::optional<int> PopManageObj::lackCode() const {
    if (_owned.size() != 1)
        return std::nullopt;
    return AnimalMgr::getInstance().getItem(_owned.front()).mateCode();
}

bool PopManageObj::releasesAt(Point position) const {
    // The row moves with the list, so the stage point is first converted to the row's own
    // coordinates. There (230, 30) lies in the corner, while (230, 60) is just outside.
    const Point local = stageToLocal(position);
    return _releaseMark.visible && local.x >= RELEASE_CORNER.x && local.y < RELEASE_CORNER.y;
}

} // namespace pimsy
