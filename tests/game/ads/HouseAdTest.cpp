/*
 * Runs the house ads inside the whole app: a start-up configuration lists the ads, the banner
 * manager asks for their pictures, and the test answers by hand. What a tap or a dialog button
 * does is read from the links opened and the click log requested. Pictures are also kept in
 * storage between launches, so a later launch in the same test may show one without asking.
 */
#include "AdTest.h"

#include "game/manager/online/HouseAdMgr.h"

namespace pimsy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class HouseAdTest : public AdTest {
protected:
    static Json entry(const std::string& code, const Json& score, const std::string& url = "market://x") {
        return {{"code", code},    {"url", url},         {"img", code + ".png"},
                {"title", "제목"}, {"title_e", "Title"}, {"score", score}};
    }

    void advertise(const std::vector<Json>& list, double alertChance = 0) {
        configure({{"housead_list", list},
                   {"housead_path", "http://ads/"},
                   {"housead_time", "4"},
                   {"housealert_prob", alertChance}});
    }

    static HouseAdMgr& banner() { return HouseAdMgr::getInstance(); }
};

TEST_F(HouseAdTest, ARotationGivesEachOtherGameAsManyTurnsAsItsCappedScore) {
    advertise({entry("M0011", 5), entry("a", "2"), entry("b", 0), entry("c", -1), entry("d", 1e12), "junk"});
    // The launch itself shows the first ad, so the loop runs one short of two rotations. MAX_SCORE
    // + 2 is one rotation: d is capped at MAX_SCORE and a has 2. No picture is ever served, so
    // each turn asks again.
    for (int turn = 1; turn < 2 * (HouseAdMgr::MAX_SCORE + 2); ++turn) {
        // By the timer, and again by the screen.
        banner().hide();
        banner().hide();
        banner().show();
    }
    std::map<std::string, int> turns;
    for (const auto* exchange : requests("http://ads/"))
        ++turns[exchange->request.url];
    EXPECT_THAT(
        turns, ElementsAre(Pair("http://ads/a.png", 4), Pair("http://ads/d.png", 2 * HouseAdMgr::MAX_SCORE)));
}

TEST_F(HouseAdTest, ABannerStaysItsTimeFromItsArrivalAndTheNextShowingHasTheNext) {
    advertise({entry("a", 1), entry("b", 1)});
    const std::string first = requests("http://ads/").at(0)->request.url;
    wait(5);
    serve(first, "320 50");
    // The 4 s count from the picture's arrival, not from the request 5 s before.
    wait(3.9);
    ASSERT_TRUE(shows(first));
    EXPECT_EQ(find(first)->bounds, (Rect{0, 0, 320, 50}));
    wait(0.1);
    EXPECT_FALSE(shows(first));

    play();
    game().dispatchEvent(NavigationEvent(ScreenId::GameToIntro));
    ASSERT_THAT(requests("http://ads/"), SizeIs(2));
    EXPECT_NE(requests("http://ads/")[1]->request.url, first);
    tap(first); // It stands in for the picture to come, and leads nowhere.
    EXPECT_THAT(links(), IsEmpty());
}

TEST_F(HouseAdTest, OnlyAStoreLinkIsLogged) {
    advertise({entry("a", 1)});
    serve("http://ads/a.png", "320 50");
    tap("http://ads/a.png");
    EXPECT_THAT(links(), ElementsAre("market://x"));
    EXPECT_THAT(clicks(), ElementsAre("a banner"));

    advertise({entry("a", 1, "http://a/")});
    // The picture is in storage since the first launch, so nothing needs to be served.
    tap("http://ads/a.png");
    EXPECT_THAT(links(), ElementsAre("http://a/?LANG=en"));
    EXPECT_THAT(clicks(), IsEmpty());
}

TEST_F(HouseAdTest, TheAlertsYesIsFirstInKoreanAndSecondInEnglish) {
    advertise({entry("M0011", 1)}, 1);
    // M0011 is this game's own code, so it is not advertised even at a chance of 1.
    EXPECT_EQ(fake.calls.count("alert"), 0);

    for (const auto& [locale, yes, label, title] :
         {std::tuple{"ko-KR", 0, "네", "제목"}, std::tuple{"en-US", 1, "YES", "Title"}}) {
        fake.app.localeName = locale;
        advertise({entry("a", 1)}, 1);
        EXPECT_THAT(fake.calls.values("alert", "title"), ElementsAre(title));
        EXPECT_THAT(fake.calls.values("alert", yes == 0 ? "first" : "second"), ElementsAre(label));
        // The other button comes first, to show that it opens nothing.
        fake.dialogs.pressed.emit(1 - yes);
        EXPECT_THAT(links(), IsEmpty());
        fake.dialogs.pressed.emit(yes);
        EXPECT_THAT(links(), ElementsAre("market://x"));
        EXPECT_THAT(clicks(), ElementsAre("a alert"));
    }
}

TEST_F(HouseAdTest, TheCacheStaysInPrivateStorageAndMendsAFileThatDoesNotDecode) {
    // The slashes of the code are escaped, so ../../a stays one file name.
    const std::string file = "com.ixo.HouseAd...%2F..%2Fa.png";
    advertise({entry("../../a", 1)});
    // An answer that is no picture must not be stored.
    requests("http://ads/").at(0)->answer("<html>");
    EXPECT_FALSE(fake.storage.exists(file));

    fake.storage.files[file] = "torn";
    // The stored file is no picture, so it is asked for again and overwritten.
    advertise({entry("../../a", 1)});
    serve("http://ads/../../a.png", "320 50");
    EXPECT_EQ(fake.storage.read(file), "picture 320 50");

    advertise({entry("../../a", 1)});
    EXPECT_TRUE(shows("http://ads/../../a.png"));
    EXPECT_THAT(requests("http://ads/"), IsEmpty());
}

} // namespace
} // namespace pimsy
