/*
 * Opens the list of owned species with a chosen number of slots, taps rows and buttons, and checks
 * which message or screen call follows. The fixture fills the shared animal records before a test
 * opens the list. What a tap on a row does depends on the slots in use, on the spot touched and on
 * whether the pair is complete.
 */
#include "game/menus/MenuTest.h"
#include "game/ui/menus/PopManage.h"

namespace pimsy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point CORNER{240, 30};
constexpr Point MIDDLE{190, 70};

class ManageTest : public MenuTest {
protected:
    /// A pair of rabbits, and a female panda.
    ManageTest() {
        // A code is twice the species plus 0 or 1: A9 * 2 + 1 is 17, and its missing partner is
        // 16.
        AnimalMgr::getInstance().parse("10,0,0,1,0@2,0,0,1,0");
        animal(A9 * 2 + 1).setLevel(1);
    }

    void open(int slots) {
        money.setVolume(slots);
        manage.init();
        wait(0.3);
    }

    // `within` counts from the top left corner of the row. Reading the message also clears it, so
    // the next tap is judged by itself.
    std::optional<PopupId> tapRow(int row, Point within) {
        const Rect area = all("manageRow").at(row).bounds;
        tap(Point{area.x, area.y} + within);
        return message();
    }

    PopManage& manage = make<PopManage>();
};

TEST_F(ManageTest, WithASlotFreeOnlyAMissingPartnerAnswersATap) {
    open(3);
    for (const char* shown :
         {"2/3", "rabbit", "LV.MAX", "LV.2/10", "LV.0/10", "thumbAnimal20016", "txtClick0000"})
        EXPECT_TRUE(shows(shown)) << shown;
    EXPECT_FALSE(shows("forest0000"));
    EXPECT_EQ(tapRow(0, CORNER), std::nullopt);
    EXPECT_EQ(tapRow(2, CORNER), std::nullopt);
    EXPECT_EQ(tapRow(1, CORNER), PopupId::BuyAnimal);
    EXPECT_THAT(screen.numbers, ElementsAre(16, 60));
}

TEST_F(ManageTest, WithEverySlotUsedTheCornerReleasesWhatTheRowHas) {
    open(2);
    EXPECT_EQ(tapRow(0, CORNER), PopupId::ReleaseAnimal);
    // The message carries the codes to release: both rabbits here, but just 17 for the row with
    // one animal.
    EXPECT_THAT(screen.numbers, ElementsAre(0, 1));
    EXPECT_EQ(tapRow(1, CORNER), PopupId::ReleaseAnimal);
    EXPECT_THAT(screen.numbers, ElementsAre(17));
    EXPECT_EQ(tapRow(1, MIDDLE), PopupId::BuyAnimal);

    // Level 0 means not owned. The list shows the change after `update`, and the emptied row no
    // longer answers.
    animal(17).setLevel(0);
    manage.update();
    EXPECT_FALSE(shows("panda") || shows("txtClick0000") || shows("forest0000"));
    EXPECT_EQ(tapRow(1, CORNER), std::nullopt);
}

TEST_F(ManageTest, MoreSpeciesThanSlotsCanStillBeReleased) {
    open(1);
    EXPECT_EQ(tapRow(1, CORNER), PopupId::ReleaseAnimal);
}

TEST_F(ManageTest, AdoptionNeedsAFreeSlotUntilEverySpeciesIsOwned) {
    open(2);
    tap("buyBtn0002");
    EXPECT_EQ(message(), PopupId::FullSlot);
    EXPECT_THAT(screen.told, IsEmpty());
    tap("addBtn0002");
    EXPECT_EQ(message(), PopupId::AddSlot);
    EXPECT_THAT(screen.numbers, ElementsAre(2));

    // With a level in each record nothing is left to wait for a slot, so the same button now leads
    // to the draw instead of `FullSlot`.
    for (MyAnimalData& record : AnimalMgr::getInstance().getAllItem())
        record.setLevel(1);
    open(30);
    tap("buyBtn0002");
    EXPECT_THAT(screen.told, ElementsAre("showRandom"));
    tap("addBtn0002");
    EXPECT_EQ(message(), PopupId::MaxSlot);
}

TEST_F(ManageTest, OnlyATouchBesideThePanelClosesIt) {
    open(3);
    tap("2/3");
    EXPECT_TRUE(manage.isOpen());
    tap(Point{700, 240});
    wait(0.3);
    EXPECT_FALSE(manage.visible);
}

} // namespace
} // namespace pimsy
