/*
 * Opens the shop popup for one item at a time and checks the levels, effects and price it shows,
 * then the purchase from the tap on OK to the server's answer. The bought level and the gold
 * change in the shared holdings and go out as a save, and the popup polls until that save is
 * confirmed. The tests therefore answer or fail the request by hand and then wait for the poll.
 */
#include "game/menus/MenuTest.h"
#include "game/ui/menus/PopShop.h"

namespace pimsy {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ShopTest : public MenuTest {
protected:
    void open(ItemCode code) {
        shop.init(code);
        wait(0.3);
    }

    /// Each effect row as "icon=value", the current side first.
    std::string effects() {
        std::string text;
        const std::vector<SceneNode> nodes = listScene(engine);
        // The text drawn right after an icon is taken as its value, and the last character of the
        // frame name as the icon's number. This relies on the popup drawing the two in that order.
        for (auto node = nodes.begin(); node != nodes.end(); ++node)
            if (node->frame.starts_with("shopIcon"))
                text += node->frame.substr(node->frame.size() - 1) + "=" + std::next(node)->text + " ";
        return text;
    }

    PopShop& shop = make<PopShop>();
};

TEST_F(ShopTest, ShowsTheLevelsThatExistWithTheirEffectsAndThePrice) {
    struct Case {
        ItemCode code;
        int level;
        std::vector<int> levels;
        const char* effects;
        int price;
    };
    // An item between its limits shows its level and the next. At level 0 only the next exists,
    // and at the top only the current one, with a price of 0.
    for (const Case& shown : std::vector<Case>{{FENCE4, 16, {16, 17}, "4=37.5 1=5 4=37.5 1=6 ", 220000},
                                               {FOOD, 0, {1}, "1=30 ", 15000},
                                               {DRINK, 5, {5, 6}, "1=70 2=3 1=75 2=4 ", 30000},
                                               {WAREHOUSE, 18, {18}, "2=4 3=15 ", 0},
                                               {PIMSY, 2, {2, 3}, "8=1.5 9=4 8=1.5 9=4.5 ", 1000},
                                               {TOBJ8, 1, {1}, "", 0}}) {
        SCOPED_TRACE(shown.code);
        items().setItem(shown.code, shown.level);
        open(shown.code);
        EXPECT_EQ(numbers("numILv"), shown.levels);
        EXPECT_EQ(all("shopItem").size(), shown.levels.size());
        EXPECT_EQ(effects(), shown.effects);
        EXPECT_THAT(numbers("numScore"), ElementsAre(shown.price));
    }
}

TEST_F(ShopTest, EveryItemHasAnEffectToShowAndOnlyWorkersAJob) {
    for (int code = 0; code < MAX_ITEM; ++code) {
        SCOPED_TRACE(code);
        // At the top level just one side is on show, so `effects` lists the values of that level
        // alone.
        items().setItem(code, items().getMaxLv(code));
        open(static_cast<ItemCode>(code));
        EXPECT_EQ(effects().empty(), code == TOBJ8);
        EXPECT_EQ(effects().find("=0 "), std::string::npos) << "read from a list that the item lacks";
        EXPECT_EQ(shows("Let me clean up our trash animals."), code == ALBA2);
    }
}

TEST_F(ShopTest, RefusesWithoutTheGoldAndAtTheTopLevel) {
    // One gold short of the 3000 that the next level costs.
    money.setGold(2999);
    open(GATE);
    tap("okBtn0000");
    EXPECT_EQ(message(), PopupId::LinkCharge);

    items().setItem(GATE, 18);
    open(GATE);
    tap("okBtn0000");
    EXPECT_EQ(message(), std::nullopt);
    // Both refusals play the same sound, although only the one for lack of gold brings a message.
    EXPECT_THAT(sounds(), Contains("sound19").Times(2));
    EXPECT_EQ(money.getGold(), 2999);
    EXPECT_THAT(fake.http.sent, IsEmpty());
}

TEST_F(ShopTest, BuysOneLevelHoweverOftenOkIsPressedAndClosesOnlyOnceSaved) {
    money.setGold(8000);
    open(GATE);
    tap("okBtn0000");
    tap("okBtn0000");
    // The second tap finds the save still under way and must not buy again: 8000 less 3000 leaves
    // 5000, not 2000.
    EXPECT_EQ(fake.http.sent.size(), 1U);
    EXPECT_EQ(sent()["value"]["gold"], 5000);
    EXPECT_EQ(sent()["value"]["item1"], items().getSaveData(0));

    // A failed save keeps the popup open and the bought level in place, and the zoo isn't told to
    // update.
    fake.http.last().fail();
    wait(2);
    EXPECT_TRUE(shop.isOpen());
    EXPECT_THAT(screen.told, IsEmpty());

    // `answer` goes to the latest request, so the save has to be sent again first.
    client().resendSave();
    answer();
    tap("okBtn0000"); // The poll has not seen the answer yet.
    wait(0.5);
    // Three taps on OK in all, yet the gate has risen by one level, from 1 to 2.
    EXPECT_EQ(items().getItem(GATE), 2);
    EXPECT_THAT(screen.told, ElementsAre("updateGame"));
    EXPECT_THAT(sounds(), ElementsAre("sound20", "sound18", "sound21"));
    EXPECT_FALSE(shop.visible);
}

TEST_F(ShopTest, APurchaseNeverResetsTheZooAfterItsPopupHasGone) {
    money.setGold(3000);
    open(GATE);
    tap("okBtn0000");
    // Cancelling updates the zoo at once, without waiting for the save. The answer that arrives
    // later must not update it a second time.
    tap("cancelBtn0000");
    EXPECT_THAT(screen.told, ElementsAre("updateGame")) << "the bought level has to show";
    answer();
    wait(1);

    money.setGold(5000);
    open(GATE);
    tap("okBtn0000");
    // Unlike a cancel, `dismiss` tells the zoo nothing, so the record still holds the single call
    // from above. The level is bought in both cases.
    shop.dismiss();
    answer();
    wait(1);
    EXPECT_EQ(items().getItem(GATE), 3);
    EXPECT_THAT(screen.told, ElementsAre("updateGame"));
}

} // namespace
} // namespace pimsy
