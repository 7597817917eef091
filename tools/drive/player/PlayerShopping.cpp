// What the scripted player does between the days.

#include "drive/player/Player.h"

#include "game/manager/holdings/AnimalMgr.h"
#include "game/manager/holdings/ItemMgr.h"
#include "game/screens/InGame.h"
#include "game/screens/zoo/ShopMarkers.h"

#include <fmt/core.h>

namespace pimsy {
namespace {

constexpr int ADOPTION_GOLD = 10000;
constexpr int SECOND_ZOO_RUBIES = 50;

/// On every third trip it buys no upgrade unless it could adopt, so that the gold builds up.
constexpr int ADOPTION_TRIPS = 3;

// The two animals of a species have neighbouring codes, the male's being even. The sum is taken
// before the comparison, so a species counts once whether one or both have a level above 0.
int speciesOwned() {
    int count = 0;
    for (int male = 0; male < MAX_ANIMAL; male += 2)
        count += AnimalMgr::getInstance().getItem(male).level() +
                     AnimalMgr::getInstance().getItem(male + 1).level() >
                 0;
    return count;
}

/// The cage of the zoo in which the animal can be put: its mate's, or else an empty one. 0 for none.
int cageFor(const MyAnimalData& animal, int zoo) {
    AnimalMgr& animals = AnimalMgr::getInstance();
    // A mate that is housed in another zoo gives 0 even if this one has empty cages, so that pairs
    // are not split.
    if (const MyAnimalData& mate = animals.getItem(animal.mateCode()); mate.pos() != 0)
        return mate.area() == zoo ? mate.pos() : 0;
    for (int cage = 1; cage <= CAGE_NUM; ++cage)
        if (animals.getAnimalByPos(zoo, cage).empty())
            return cage;
    return 0;
}

} // namespace

void Player::goShopping() {
    const Economy& money = zoo().economy();
    if (money.getExtend() == 0 && money.getRuby() >= SECOND_ZOO_RUBIES)
        expand();
    if (_shoppingTrips % ADOPTION_TRIPS == 0) {
        // Returns before the counter moves, so the next trip is again an adoption trip, until the
        // gold is there. Trips 0, 3 and 6 adopt, and the ones between go straight to housing and
        // upgrades.
        if (money.getGold() < ADOPTION_GOLD)
            return;
        adopt();
    }
    ++_shoppingTrips;
    houseAnimals();
    // Each purchase raises a level and spends gold, so the loop ends when nothing affordable is
    // left below its top level.
    while (buyCheapestUpgrade()) {
    }
}

void Player::tapZoo(int index) {
    tapWorded("showBtn");
    // The positions are gathered before the tap, in scene order, with index 0 for the first zoo. A
    // missing button makes at() throw.
    std::vector<Point> buttons;
    for (const SceneNode& node : _driver.scene())
        if (node.frame.starts_with("extendBtn"))
            buttons.push_back(node.bounds.centre());
    _driver.tap(buttons.at(index));
}

void Player::switchZoo(int index) {
    if (index == zoo().currentZoo())
        return;
    tapZoo(index);
    await([&] { return zoo().currentZoo() == index; }, "the other zoo");
    settle();
}

void Player::expand() {
    tapZoo(1);
    // tapZoo() ends on a bare tap without settling, so the popup is given its time here.
    _driver.step(FRAME_RATE);
    tap("okBtn0000");
    tap("xBtn0000");
}

void Player::adopt() {
    const Economy& money = zoo().economy();
    // When the volume is used up, a place has to be added before buying. That is tried only after
    // the second zoo is there and with at least as many rubies as the volume: 4 for a volume of 4.
    const bool full = speciesOwned() >= money.getVolume();
    // Rubies go to the second zoo first.
    if (full && (money.getExtend() == 0 || money.getRuby() < money.getVolume()))
        return;

    tapWorded("manageBtn");
    if (full) {
        tapWorded("addBtn");
        tap("okBtn0000");
    }
    tapWorded("buyBtn");
    tapWorded("normalBtn");
    tap("xBtn0000");
    _driver.tap({STAGE.width - 10, STAGE.centre().y}); // Beside the list, which closes it.
    settle();
}

void Player::houseAnimals() {
    // house() waits until an animal has moved in, so cageFor() already sees the earlier moves and
    // can send a mate to the same cage.
    for (const MyAnimalData& animal : AnimalMgr::getInstance().getAllItem())
        if (const int cage = cageFor(animal, zoo().currentZoo());
            animal.level() > 0 && animal.pos() == 0 && cage)
            house(animal, cage);
}

void Player::house(const MyAnimalData& animal, int cage) {
    _driver.tap(ShopMarkers::positionOf(ItemCode{CAGE1 + cage - 1}));
    settle();

    const std::string thumbnail = fmt::format("thumbAnimal{:04}", animal.code());
    // Used as an awaited condition: each failed look drags the list 100 pixels to the left, and
    // frames run before the next look. A thumbnail at x 600 or beyond does not count as in view
    // yet.
    const auto dragIntoView = [&] {
        if (const auto cell = _driver.find(thumbnail); cell && cell->bounds.centre().x < 600)
            return true;
        _driver.touch(TouchPhase::Began, {400, 400});
        _driver.touch(TouchPhase::Moved, {300, 400});
        _driver.touch(TouchPhase::Ended, {300, 400});
        return false;
    };
    await(dragIntoView, thumbnail);
    tap(thumbnail);
    tap("okBtn0000");
    // Relies on `animal` referring to the game's own record, since a copy would not show the move.
    await([&] { return animal.pos() == cage; }, "the animal to move in");
}

bool Player::buyCheapestUpgrade() {
    const ItemMgr& items = ItemMgr::getInstance();
    std::optional<ItemCode> choice;
    // Falls to one below the price of each choice, so a later item must be strictly cheaper and
    // the first of equals stays. With 500 gold and prices of 300, 400 and 200, it takes 300,
    // passes over 400 and ends with 200.
    int budget = zoo().economy().getGold();
    for (int code = 0; code < MAX_ITEM; ++code) {
        const int level = items.getItem(code);
        // The level is tested first, because at the top level there is no further price to index.
        if (level < items.getMaxLv(code) && items.getItemEff(code).price()[level] <= budget) {
            choice = ItemCode{code};
            budget = items.getItemEff(code).price()[level] - 1;
        }
    }
    if (!choice)
        return false;

    const int level = items.getItem(*choice);
    _driver.tap(ShopMarkers::positionOf(*choice));
    settle();
    tap("okBtn0000");
    // Also waits for the popup to go, so that the next purchase does not tap into it.
    await([&] { return items.getItem(*choice) == level + 1 && !_driver.find("shopImage0000"); },
          "the upgrade");
    return true;
}

} // namespace pimsy
