/*
 * Follows a promoted app from the settings to its reward: which app is chosen, which picture is
 * fetched, what a tap opens and what is logged. promote() sends the list, serve() answers the
 * picture, and leaveAndReturn() imitates the player's trip to the store or the app. The installed
 * and running lists of the fake device decide what the game finds on return, so a test changes
 * them before that step. expectRewarded() closes a successful path.
 */
#include "AdTest.h"

#include "game/manager/online/AdMgr.h"

#include <fmt/core.h>

namespace pimsy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string PICTURES = "http://portal/upload/ad_ixo/";
constexpr const char* CLOSE = "xBtnA0000";

class PromotionTest : public AdTest {
protected:
    /// An app that may be promoted in every way, but for the changes.
    static Json promoted(const std::string& package, const Json& changes = Json::object()) {
        // The English run picture is left empty on purpose: it makes an English player fall back
        // to the plain one, which is why a case below expects "idle-run".
        Json entry{{"package_name", package},
                   {"install_reward", "Y"},
                   {"run_reward", "Y"},
                   {"enActiveYN", "Y"},
                   {"img_big", package + "-ko"},
                   {"img_big_en", package + "-en"},
                   {"img_run_big", package + "-run"},
                   {"img_run_big_en", ""},
                   {"install_link", ""}};
        // Keys in changes replace the defaults above, so a case names just what differs.
        entry.update(changes);
        return entry;
    }

    void promote(const std::vector<Json>& apps, const char* clickInstall = "FALSE") {
        configure({{"install_applist", apps}, {"install_click", clickInstall}});
    }

    // Flattens each logged action to "flag app type code", in the order sent, so "install_reward a
    // 1 1" is a reward for installing app a. The details are JSON inside the first form field, and
    // absent values read as empty or 0.
    [[nodiscard]] Texts logs() const {
        Texts lines;
        for (const auto* exchange : requests("adixo_action.php")) {
            const Json info = Json::parse(exchange->request.form.at(0).value)["info"];
            lines.push_back(fmt::format("{} {} {} {}", info.value("flag", ""), info.value("reward_app", ""),
                                        info.value("reward_type", 0), info.value("reward_code", 0)));
        }
        return lines;
    }

    void leaveAndReturn() {
        engine.focusChanged.emit(false);
        engine.focusChanged.emit(true);
    }

    /// The toast has come once, the rubies are asked for, and the popup is gone for good.
    void expectRewarded() {
        // Whether the reward came earlier or comes with this return, exactly one toast may exist
        // afterwards.
        leaveAndReturn();
        EXPECT_THAT(fake.calls.values("toast", "text"), ElementsAre("Event ruby received!"));
        AdMgr::getInstance().showAdIxoPopup();
        EXPECT_FALSE(shows(CLOSE));
        wait(1);
        EXPECT_EQ(sent()["info"]["flag"], "rubyinfo");
    }
};

TEST_F(PromotionTest, TheFirstAppToInstallComesBeforeTheFirstToRun) {
    struct Case {
        const char* locale;
        std::vector<Json> apps;
        std::string picture;
    };
    fake.device.installed = {"idle", "busy"};
    fake.device.running = {"busy"};
    const Json koreanOnly{{"enActiveYN", "N"}};
    // In the first row idle could be run, but a is not installed and goes first. In the second a
    // is closed to English players, and b has no English picture, so its plain one is used. The
    // third shows that Korean players are not bound by enActiveYN. In the fourth a gives no
    // install reward and busy is already running, which leaves idle. In the last no entry
    // qualifies, and the bare 7 must be passed over without harm.
    const Case cases[] = {
        {"en-US", {promoted("idle"), promoted("a"), promoted("b")}, "a-en"},
        {"en-US", {promoted("a", koreanOnly), promoted("b", {{"img_big_en", ""}})}, "b-ko"},
        {"ko-KR", {promoted("a", koreanOnly), promoted("b")}, "a-ko"},
        {"en-US", {promoted("a", {{"install_reward", "N"}}), promoted("busy"), promoted("idle")}, "idle-run"},
        {"en-US",
         {promoted("busy"), promoted("idle", {{"run_reward", "N"}}), promoted("idle", koreanOnly), 7},
         ""},
    };
    for (const Case& each : cases) {
        fake.app.localeName = each.locale;
        promote(each.apps);
        const auto asked = requests(PICTURES);
        // With no request made, the bare prefix stands in, which matches the empty picture of the
        // last row.
        EXPECT_EQ(asked.empty() ? PICTURES : asked.at(0)->request.url, PICTURES + each.picture);
        AdMgr::getInstance().showAdIxoPopup();
        EXPECT_EQ(shows(CLOSE), !each.picture.empty());
    }
}

TEST_F(PromotionTest, AnInstallIsRewardedOnceThePlayerReturnsWithTheApp) {
    promote({promoted("a")});
    serve(PICTURES + "a-en", "400 300");
    EXPECT_FALSE(shows(CLOSE));
    play();
    tap(PICTURES + "a-en");
    EXPECT_THAT(links(), ElementsAre("market://details?id=a"));
    // Coming back without the app keeps the popup open and earns nothing.
    leaveAndReturn();
    EXPECT_TRUE(shows(CLOSE));

    fake.device.installed = {"a"};
    leaveAndReturn();
    expectRewarded();
    EXPECT_THAT(logs(), ElementsAre("adixo_view a 1 1", "install_click a 1 1", "install_reward a 1 1"));
}

TEST_F(PromotionTest, ARunIsRewardedOnlyAfterALaunchThatWorked) {
    fake.device.installed = {"a"};
    promote({promoted("a")});
    serve(PICTURES + "a-run", "400 300");
    play();
    // The app disappears between the offer and the tap, so the launch fails. The popup closes all
    // the same, but the return brings no toast.
    fake.device.installed = {};
    tap(PICTURES + "a-run");
    leaveAndReturn();
    EXPECT_FALSE(shows(CLOSE));
    EXPECT_EQ(fake.calls.count("toast"), 0);

    fake.device.installed = {"a"};
    AdMgr::getInstance().showAdIxoPopup();
    tap(PICTURES + "a-run");
    leaveAndReturn();
    expectRewarded();
    // Opening the popup a second time logs a second view, while the failed launch leaves no line.
    EXPECT_THAT(logs(), ElementsAre("adixo_view a 2 2", "adixo_view a 2 2", "run_reward a 2 3"));
}

TEST_F(PromotionTest, InClickInstallModeHavingTheAppIsEnough) {
    fake.device.installed = {"a"};
    // App b could still be installed, yet having a is rewarded directly, with no popup and no
    // picture request.
    promote({promoted("a"), promoted("b")}, "TRUE");
    expectRewarded();
    EXPECT_THAT(logs(), ElementsAre("install_reward a 1 1"));
    EXPECT_THAT(requests(PICTURES), IsEmpty());
}

// The button's upper right corner follows that of the centred picture: 400 by 300 around (400,
// 240) puts it at 400 + 200 and 240 - 150. A picture larger than the stage stops it at (800, 0),
// and a broken one leaves it near the centre.
TEST_F(PromotionTest, TheCloseButtonIsInReachWhateverThePicture) {
    for (const auto& [size, corner] :
         {std::pair{"400 300", Point{600, 90}}, std::pair{"1200 2000", Point{800, 0}},
          std::pair{"broken", Point{428, 211}}}) {
        promote({promoted(size)});
        serve(PICTURES, size);
        AdMgr::getInstance().showAdIxoPopup();
        wait(0.3);
        const Rect button = find(CLOSE).value().bounds;
        EXPECT_NEAR(distance({button.right(), button.y}, corner), 0, 0.01) << size;
        tap(CLOSE);
        EXPECT_FALSE(shows(CLOSE));
        EXPECT_THAT(links(), IsEmpty());
    }
}

} // namespace
} // namespace pimsy
