/*
 * Runs the whole shell from splash and consent through the title to the zoo, visits and shutdown.
 * The tests take the player's way with taps and scripted server answers, then check the screen,
 * the scene, the sounds and the requests. launch() stops at the consent screen unless consent is
 * already stored, and reachTitle() goes on to the title. Some tests call one of them again to act
 * out a restart on the same fake storage.
 */
#include "ShellTest.h"

#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"

namespace pimsy {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr Point TERMS_BOX{62, 374};
constexpr Point PRIVACY_BOX{426, 374};
constexpr Point CONSENT_OK{400, 420};

class MainTest : public ShellTest {
protected:
    /// From the title screen into a new account's zoo, between two days.
    void play() {
        // The three answers belong to requests that follow one another, so their order matters:
        // the login, the load of the saved game, and the attendance, here without a reward.
        tap("playBtn0000");
        answer({{"user_state", 1}}, {{"ucode", 42}});
        answer(R"({"level": 3, "exp": 30, "gold": 0, "ruby": 0, "best": 0, "volume": 8, "extend": 0})"_json);
        answer({{"reward", 0}});
    }

    [[nodiscard]] double topOfText(std::string_view part) const {
        for (const SceneNode& node : listScene(engine))
            if (node.text.find(part) != std::string::npos)
                return node.bounds.y;
        // Throwing makes a text that is not on show fail the test, where a made-up position could
        // pass a comparison.
        throw std::out_of_range("no such text is on show");
    }
};

TEST_F(MainTest, TheSplashStaysItsTimeAndTheGameWaitsForConsent) {
    // Built directly, so that the splash can be timed from its start: it is still up after 1.2
    // seconds and gone after 1.5.
    app.emplace();
    wait(1.2);
    EXPECT_TRUE(shows("logo"));
    EXPECT_FALSE(shows("termsWell0000"));
    wait(0.3);
    EXPECT_FALSE(shows("logo"));
    EXPECT_TRUE(shows("termsWell0000"));
    EXPECT_EQ(game().screen(), Game::Screen::None);
    EXPECT_THAT(fake.http.sent, IsEmpty());
}

TEST_F(MainTest, ConsentNeedsBothBoxesAndIsAskedAgainUntilItIsOnDisk) {
    launch();
    // Both boxes start ticked. The taps leave only privacy, then neither, then only terms ticked,
    // so the button stays disabled each time; the privacy tap after the loop ticks both again.
    for (const Point box : {TERMS_BOX, PRIVACY_BOX, TERMS_BOX}) {
        tap(box);
        EXPECT_TRUE(shows("termsOk0001"));
        tap(CONSENT_OK);
        ASSERT_EQ(game().screen(), Game::Screen::None);
    }
    tap(PRIVACY_BOX);
    // A consent that cannot be stored still lets the player in, but the next launch has to ask
    // again.
    fake.storage.writable = false;
    tap("termsOk0000");
    EXPECT_EQ(game().screen(), Game::Screen::Intro);
    EXPECT_FALSE(shows("termsWell0000"));

    fake.storage.writable = true;
    launch();
    tap("termsOk0000");
    // The literal is split because "\11" would be read as one octal escape, and its length is
    // given because the text begins with a null character.
    EXPECT_EQ(fake.storage.files["ixoTermOk.data"], std::string("\0\1"
                                                                "1",
                                                                3));
}

TEST_F(MainTest, EachLegalTextScrollsByItselfByWheelAndDrag) {
    launch();
    const double top = topOfText("이용약관\n");
    engine.wheelTurned.emit({200, 200}, -2);
    const double scrolled = topOfText("이용약관\n");
    EXPECT_LT(scrolled, top);
    EXPECT_EQ(topOfText("처리방침\n"), top);

    // The finger is still down when the positions are compared, so the text has followed it by
    // exactly 70, without any glide.
    engine.touch(0, TouchPhase::Began, {600, 300});
    engine.touch(0, TouchPhase::Moved, {600, 230});
    EXPECT_EQ(topOfText("처리방침\n"), top - 70);
    EXPECT_EQ(topOfText("이용약관\n"), scrolled);
}

TEST_F(MainTest, OnlyTheFullKoreanLocaleGivesKorean) {
    // The language alone or another region gives the other title, and the play button's lettering
    // must agree with the title.
    for (const auto& [locale, title] :
         {std::pair{"ko-KR", "title0000"}, {"ko", "title0001"}, {"ko-KP", "title0001"}}) {
        fake.app.localeName = locale;
        reachTitle();
        EXPECT_TRUE(shows(title)) << locale;
        EXPECT_EQ(shows("playBtnTxt0000"), shows("title0000")) << locale;
        EXPECT_EQ(shows("playBtnTxt0001"), shows("title0001")) << locale;
    }
}

TEST_F(MainTest, AFailedStartLeavesTheTitleDead) {
    // Consent is already stored, so launching goes straight to the first request.
    writePrivateString("ixoTermOk.data", "1");
    launch();
    EXPECT_TRUE(game().loading());
    fake.http.last().fail();
    EXPECT_EQ(game().message(), "conn_err");
    wait(0.2);
    tap("okBtn_r0000");
    tap("playBtn0000");
    // Still the one failed request: the tap on play sent nothing.
    EXPECT_EQ(fake.http.sent.size(), 1);
}

TEST_F(MainTest, TheWayToTheZooAndHomeAgain) {
    reachTitle();
    EXPECT_FALSE(shows("option0000"));
    play();
    EXPECT_EQ(game().screenName(), "game");
    EXPECT_FALSE(shows("playBtn0000"));

    const std::size_t requests = fake.http.sent.size();
    tap("pauseBtn0000");
    EXPECT_TRUE(shows("Bgmask"));
    // Drops the calls made so far, so that the sounds below are those of going home.
    fake.calls.take();
    tap("homeBtn0000");
    EXPECT_EQ(game().screenName(), "intro");
    EXPECT_THAT(sounds(), ElementsAre("msound0"));
    EXPECT_TRUE(shows("option0000"));
    EXPECT_FALSE(shows("Bgmask"));

    tap("playBtn0000");
    // The second way in asks for the saved game at once, with a single request and no new login.
    EXPECT_EQ(fake.http.sent.size(), requests + 1);
    EXPECT_EQ(sent()["info"]["flag"], "load");
}

TEST_F(MainTest, VisitsShareOneStartOfTheMusicAndEndOnTheTitle) {
    reachTitle();
    fake.calls.take();
    game().visitHome({.nick = "Ann", .level = 2});
    game().visitHome({.nick = "Bo", .level = 5});
    EXPECT_EQ(game().screenName(), "visitHome");
    // Both visits play their sound, but the second finds the music running and does not start it
    // again.
    EXPECT_THAT(sounds(), ElementsAre("sound0", "music0", "sound0"));

    // Closing the ranking panel ends a visit even though the panel was never opened here.
    game().hidePopup(PopupId::Rank);
    EXPECT_EQ(game().screenName(), "intro");
    EXPECT_FALSE(shows("interLow0000"));
    EXPECT_EQ(fake.calls.count("stopSounds"), 2);
}

TEST_F(MainTest, TheHowToAndTheLoadingOverlayShieldTheTitle) {
    reachTitle();
    // Taken while the title is clear, so later taps hit the button's place whatever lies over it.
    const Point playButton = find("playBtn0000")->bounds.centre();
    const std::size_t requests = fake.http.sent.size();
    tap("howtoBtn0000");
    wait(0.2);
    tap(playButton);
    tap("backBtn0000");
    game().showLoading();
    // Showing the overlay twice is undone by a single hideLoading(), so the calls are not counted.
    game().showLoading();
    tap(playButton);
    EXPECT_EQ(fake.http.sent.size(), requests);

    game().hideLoading();
    tap(playButton);
    EXPECT_EQ(sent()["value"]["nick"], "Mopamo");
}

TEST_F(MainTest, TheSoundSwitchesOutliveARestartAndALossOfFocus) {
    fake.storage.values["ixoZoo/value"] = {0}; // Damaged.
    reachTitle();
    // One value where two belong is not taken as music off; the music plays.
    EXPECT_THAT(sounds(), Contains("msound0"));
    game().saveOp(0, 1);

    reachTitle();
    const SoundMgr& sound = SoundMgr::getInstance();
    engine.focusChanged.emit(false);
    EXPECT_FALSE(engine.running());
    // Losing focus silences the effects without touching the stored choice. Regaining it brings
    // back music off and effects on, not both on.
    EXPECT_EQ(sound.svol(), 0);
    engine.focusChanged.emit(true);
    EXPECT_TRUE(engine.running());
    EXPECT_EQ(sound.mvol(), 0);
    EXPECT_EQ(sound.svol(), 1);
}

TEST_F(MainTest, MaintenanceBarsTheWayAndItsOkQuits) {
    reachTitle(R"([{"type": "check", "desc": "Back {soon}\r\nat noon"}])"_json);
    // A connection error must not replace the maintenance message.
    game().showPopup(PopupId::ConnErr);
    wait(0.2);
    // The server's text is shown with its braces intact and its line break reduced to a plain
    // newline.
    EXPECT_TRUE(shows("Back {soon}\nat noon"));
    tap("okBtn_r0000");
    EXPECT_EQ(fake.calls.count("quit"), 1);
    EXPECT_EQ(game().message(), "check");
}

TEST_F(MainTest, TheInviteEndsInThePortalsLink) {
    reachTitle();
    app->sendInviteMsg();
    EXPECT_THAT(fake.calls.values("share", "body"),
                ElementsAre(EndsWith("♥ http://portal/gamelink.php?gid=M0011")));
}

TEST_F(MainTest, ShuttingDownWaitsForASaveInFlight) {
    reachTitle();
    play();
    ConnectMgr::getInstance().startConn(Request::Save, 0);
    app->shutdown();
    // The save was never answered, so shutting down has to wait for it, and does so once.
    EXPECT_EQ(fake.http.waits, 1);
}

} // namespace
} // namespace pimsy
