#include "game/manager/holdings/ItemMgr.h"

#include <algorithm>

namespace pimsy {
namespace {

struct HandPicture {
    int code;
    const char* name;
    bool numbered; ///< The item's look follows the name.
};

constexpr auto HAND_PICTURES = std::to_array<HandPicture>({
    {TOBJ1, "afood", true},
    {TOBJ2, "bfood", true},
    {TOBJ3, "cfood", true},
    {TOBJ4, "snack", false},
    {TOBJ5, "medic", true},
    {TOBJ6, "tissue", true},
    {TOBJ7, "ball", true},
    {TOBJ8, "prison", false},
    {CLEANER, "clean", true},
    {WAREHOUSE, "pack", false},
});

/// The fences share one set of thumbnails, and so do the trash cans.
int thumbnailOwner(int code) {
    if (code >= FENCE1 && code <= FENCE9)
        return FENCE1;
    return code == TRASH2 ? TRASH1 : code;
}

} // namespace

ItemMgr::ItemMgr() {
    for (int zoo = 0; zoo < ZOO_NUM; ++zoo)
        setData("", zoo);
}

void ItemMgr::setData(std::string_view text, int zoo) {
    SavedNumbers& levels = _zoos.at(zoo) = SavedNumbers(text);
    if (text.empty())
        for (int code = 0; code < MAX_ITEM; ++code)
            levels.set(code, startLevel(code));
}

ItemMgr::Levels ItemMgr::getArr(int zoo) const {
    Levels levels{};
    for (int code = 0; code < MAX_ITEM; ++code)
        levels[code] = levelIn(zoo, code);
    return levels;
}

int ItemMgr::getThumbFrm(int code, int next) const {
    int offset = 0;
    for (int before = 0; before < thumbnailOwner(code); ++before)
        if (thumbnailOwner(before) == before)
            offset += getItemEff(before).frm().back();
    return offset + lookAt(code, getItem(code) + next);
}

std::string ItemMgr::getItemName(int handCode) const {
    if (isCarriedAnimal(handCode)) {
        // The last two digits of 60 and more name no animal, and so no picture.
        if (carriedAnimal(handCode) >= MAX_ANIMAL)
            return "empty";
        const MyAnimalData animal(carriedAnimal(handCode));
        return animal.getBone() + (animal.isFemale() ? 'y' : 'x');
    }
    const auto picture = std::ranges::find(HAND_PICTURES, handCode, &HandPicture::code);
    if (picture == HAND_PICTURES.end())
        return "empty";
    return picture->name + (picture->numbered ? std::to_string(getCurrentFrm(handCode) + 1) : "");
}

int ItemMgr::levelIn(int zoo, int code) const {
    return std::clamp(_zoos.at(zoo).get(code), startLevel(code), getMaxLv(code));
}

int ItemMgr::startLevel(int code) const {
    // What costs nothing to build is there from the start. The first trash can only shares the second's
    // prices.
    return code == TRASH1 || getItemEff(code).price().front() == 0 ? 1 : 0;
}

int ItemMgr::lookAt(int code, int level) const {
    return getItemEff(code).frm()[std::clamp(level, 1, getMaxLv(code)) - 1] - 1;
}

} // namespace pimsy
