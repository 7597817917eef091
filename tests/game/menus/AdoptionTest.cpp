/*
 * Plays an adoption from the tap to the closing words. A draw takes two exchanges: the first
 * answer brings the grade, then the result is saved, and the ending waits for both the animation
 * and the save. The tests answer or fail these requests by hand and step through the show with
 * wait().
 */
#include "game/menus/MenuTest.h"
#include "game/ui/menus/PopRandomAnimal.h"

namespace pimsy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdoptionTest : public MenuTest {
protected:
    // The purse holds exactly the price of one normal and one special draw, so one coin or ruby
    // less must be refused.
    AdoptionTest() {
        money.setGold(10000);
        money.setRuby(25);
        open();
    }

    void open() {
        adoption.init();
        wait(0.3);
    }

    void answerWithARabbit() {
        // The draw is scripted before the answer goes out, because the grade in the answer is what
        // sets off the choice of animal. A draw of 0 in grade 1 gives the rabbit, code 0.
        random.script = {0};
        answer({{"rand", 1}, {"ruby", 0}, {"gold", 0}});
    }

    bool revealed() { return shows("thumbAnimal0000"); }
    bool choosing() { return shows("normalBtn0002") && shows("xBtn0000") && !shows("rewardIcon0000"); }

    PopRandomAnimal& adoption = make<PopRandomAnimal>();
};

TEST_F(AdoptionTest, OneCoinOrRubyShortDrawsNothing) {
    money.setGold(9999);
    money.setRuby(24);
    tap("normalBtn0002");
    EXPECT_EQ(message(), PopupId::LinkCharge);
    tap("specialBtn0002");
    EXPECT_EQ(message(), PopupId::LinkRubyCharge);
    EXPECT_THAT(fake.http.sent, IsEmpty());
    EXPECT_TRUE(choosing());
}

TEST_F(AdoptionTest, TheShowRunsItsTimeAndEndsWithTheOutcome) {
    struct Case {
        int level;
        double untilClose;
        const char* lastWords;
    };
    // A new animal is revealed by 4.4 seconds, 3.4 + 1. A rabbit already at level 9 or 10 takes
    // until 5.1, as its closing words differ from the congratulation. The close button stays
    // hidden until those words appear.
    for (const Case& draw :
         {Case{0, 1, "Congratulate! You got rabbit"}, Case{9, 1.7, "The level of the animal was upgraded."},
          Case{10, 1.7, "It is the highest level. The animal will be sold."}}) {
        SCOPED_TRACE(draw.level);
        animal(0).setLevel(draw.level);
        open();
        tap("normalBtn0002");
        EXPECT_EQ(sent()["value"]["flag"], "G");
        answerWithARabbit();
        // This second answer confirms the save.
        answer();
        wait(3.4);
        EXPECT_FALSE(revealed());
        wait(draw.untilClose);
        EXPECT_TRUE(revealed() && shows("Congratulate! You got rabbit"));
        EXPECT_FALSE(shows("xBtn0000"));
        wait(0.2);
        EXPECT_TRUE(shows(draw.lastWords));
        EXPECT_FALSE(shows("normalBtn0002"));
        tap("xBtn0000");
        EXPECT_FALSE(adoption.isOpen());
    }
}

TEST_F(AdoptionTest, TheRevealWaitsForTheSaveEvenThroughAResend) {
    AppInfo::LANG = "ko";
    tap("specialBtn0002");
    EXPECT_EQ(sent()["value"]["flag"], "R");
    answerWithARabbit();
    fake.http.last().fail();
    // Six seconds outlast the whole show, yet the reward icon remains because the save failed. The
    // resend below releases it.
    wait(6);
    EXPECT_TRUE(shows("rewardIcon0001"));

    client().resendSave();
    answer();
    wait(0.2);
    EXPECT_TRUE(shows("축하합니다.토끼를 뽑았습니다."));
    EXPECT_THAT(screen.told, ElementsAre("updateManage"));
}

TEST_F(AdoptionTest, AFailedDrawOrAnUnknownGradeReturnsToChoosing) {
    tap("normalBtn0002");
    fake.http.last().fail();
    EXPECT_TRUE(choosing());

    tap("normalBtn0002");
    // No animal has grade 6, so the popup must recover and go back to choosing.
    answer({{"rand", 6}, {"ruby", 0}, {"gold", 0}});
    wait(5);
    EXPECT_TRUE(choosing() && shows("The random animal is given."));
    // Both requests are the draws themselves, so nothing was saved.
    EXPECT_EQ(fake.http.sent.size(), 2U);
    EXPECT_THAT(screen.told, IsEmpty());
}

} // namespace
} // namespace pimsy
