/*
 * Works the cage popup by taps and reads its strip of animals back as letters. open() shows a
 * cage, pick() taps a thumbnail, and strip() gives the selection. The selection is a draft: animal
 * records change when OK is tapped, and Cancel drops it. Zoo and cage number together decide who
 * lives where, so tests that change screen.zoo open the popup again afterwards.
 */
#include "game/menus/MenuTest.h"
#include "game/ui/menus/PopCage.h"

#include <fmt/core.h>

namespace pimsy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An even code and the odd one after it are mates. The codes also follow the order of the records
// parsed below and of the cells in the strip.
constexpr int BUCK = 0, DOE = 1, RACOON = 2, SHE_RACOON = 3;

class CageTest : public MenuTest {
protected:
    /// A pair of rabbits in cage 1, and a pair of racoons with no cage.
    CageTest() { AnimalMgr::getInstance().parse("1,0,0,1,0@1,0,0,1,0@1,0,0,0,0@1,0,0,0,0"); }

    void open(int number = 1) {
        cage.init(number);
        wait(0.3);
    }

    // Thumbnail names carry the code padded to four digits, so code 3 taps thumbAnimal0003.
    void pick(int code) { tap(fmt::format("thumbAnimal{:04}", code)); }

    /// A letter for each cell in the window: selected, in use, or neither.
    std::string strip() {
        // Relies on the scene listing a cell's slot before the mark drawn on it: a mark changes
        // the last letter, and one found before the first slot is ignored.
        std::string cells;
        for (const SceneNode& node : listScene(engine))
            if (node.frame.starts_with("slot"))
                cells += node.frame == "slot0001" ? 'S' : '-';
            else if (node.frame == "empty0000" && !cells.empty())
                cells.back() = 'X';
        return cells;
    }

    PopCage& cage = make<PopCage>();
};

TEST_F(CageTest, TheSelectionIsAtMostOnePairAndOnlyOkMovesAnimals) {
    const std::string before = AnimalMgr::getInstance().getSaveData();
    open();
    EXPECT_EQ(strip(), "SS--");
    for (const auto& [code, cells] : {std::pair{DOE, "S---"},
                                      {DOE, "SS--"},
                                      {RACOON, "--S-"},
                                      {RACOON, "----"},
                                      {SHE_RACOON, "---S"},
                                      {BUCK, "S---"},
                                      {RACOON, "--S-"}}) {
        // A second tap on a selected animal drops it, and its mate may be added again. An animal
        // from another pair replaces the whole selection, as RACOON does when both rabbits are
        // selected.
        pick(code);
        EXPECT_EQ(strip(), cells) << code;
    }
    tap("cancelBtn0000");
    EXPECT_EQ(AnimalMgr::getInstance().getSaveData(), before);
    EXPECT_THAT(screen.told, IsEmpty());

    open();
    pick(RACOON);
    // Mates add up to a pair, so OK moves both racoons in and sends both rabbits out with cage 0.
    pick(SHE_RACOON);
    tap("okBtn0000");
    EXPECT_TRUE(
        AnimalMgr::getInstance().getSaveData().starts_with("1,0,0,0,0@1,0,0,0,0@1,0,0,1,0@1,0,0,1,0@"));
    EXPECT_THAT(screen.told, ElementsAre("updateGame"));
    EXPECT_THAT(fake.http.sent, IsEmpty());
}

TEST_F(CageTest, ALookIntoACageLeavesTheDaysChanceAlone) {
    random.script = {0.5};
    open();
    pick(RACOON);
    pick(SHE_RACOON);
    tap("cancelBtn0000");
    // The scripted draw must still be there, which shows that browsing and cancelling used up no
    // random number.
    EXPECT_EQ(random.script.size(), 1);
}

TEST_F(CageTest, AnAnimalCannotLeaveAnotherCageOrLiveApartFromItsMate) {
    animal(DOE).setPos(0);
    open();
    EXPECT_EQ(strip(), "S---");
    open(2);
    // The doe has no cage of her own here, but she counts as in use because her mate lives in cage
    // 1.
    EXPECT_EQ(strip(), "XX--");

    // Cage 1 of the other zoo is a different cage: the buck stays marked and keeps his place in
    // zoo 0. Tapping the doe is refused and leaves the racoon selected.
    screen.zoo = 1;
    open(1);
    pick(RACOON);
    pick(DOE);
    EXPECT_EQ(strip(), "XXS-");
    tap("okBtn0000");
    EXPECT_EQ(animal(RACOON).area(), 1);
    EXPECT_EQ(animal(BUCK).pos(), 1);

    open(1);
    // Emptying clears just the selection. The racoon keeps the cage until OK, which then resets
    // both cage and zoo to 0.
    tap("emptyBtn0002");
    EXPECT_EQ(animal(RACOON).pos(), 1);
    tap("okBtn0000");
    EXPECT_EQ(animal(RACOON).pos(), 0);
    EXPECT_EQ(animal(RACOON).area(), 0);
}

TEST_F(CageTest, TheBabyOnSaleIsThatOfTheResidentsNotOfTheSelection) {
    // The racoon is happy enough but merely selected, so it must not count. The resident buck
    // falls short at 99 and qualifies at 100.
    animal(RACOON).setHappy(200);
    animal(BUCK).setHappy(99);
    open();
    pick(RACOON);
    tap("sellbabyBtn0002");
    EXPECT_EQ(message(), PopupId::NoBaby);

    animal(BUCK).setHappy(100);
    tap("sellbabyBtn0002");
    EXPECT_EQ(message(), PopupId::SellBaby);
    EXPECT_THAT(screen.numbers, ElementsAre(BUCK));

    open(5);
    tap("sellbabyBtn0002");
    EXPECT_EQ(message(), PopupId::NoBaby);
}

TEST_F(CageTest, DraggingPicksNothingAndReachesTheLastAnimal) {
    // Owning every animal makes the strip longer than its window, so there is something to scroll.
    for (MyAnimalData& record : AnimalMgr::getInstance().getAllItem())
        record.setLevel(1);
    open();
    const Point start = find("thumbAnimal0003")->bounds.centre();
    engine.touch(0, TouchPhase::Began, start);
    // The drag goes far past the end, so the strip has to stop at its last animal, which the next
    // pick needs to find in view.
    engine.touch(0, TouchPhase::Moved, start - Point{9000, 0});
    engine.touch(0, TouchPhase::Ended, start - Point{9000, 0});
    EXPECT_THAT(sounds(), ElementsAre("sound20"));
    pick(MAX_ANIMAL - 1);
    EXPECT_EQ(strip(), "----S");

    // Updating scrolls back to the start and returns the selection to the residents.
    cage.update();
    EXPECT_EQ(strip(), "SS---");
}

} // namespace
} // namespace pimsy
