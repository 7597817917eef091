/*
 * Drives the option popup from touches, key events and text edits, and checks the scene against
 * what the fakes stored or were sent. The fixture writes a known customer, reaches the title and
 * leaves the popup open, so a test begins with its own first action. Popups need time to open,
 * which makes the waits between steps part of the sequence.
 */
#include "game/net/Customer.h"
#include "game/shell/ShellTest.h"

namespace pimsy {
namespace {

using testing::ElementsAre;

class OptionTest : public ShellTest {
protected:
    OptionTest() {
        Customer{"1000000451", "Kim"}.write();
        reachTitle();
        answer(); // The attendance.
        open();
    }

    void open() {
        // One step after the popup is shown the nickname field is not there yet, so text typed
        // without the wait would be lost.
        game().showPopup(PopupId::Option);
        wait(0.3);
    }

    void type(std::string text) { engine.textEdited.emit({TextEdit::Kind::Type, std::move(text)}); }

    /// Lets the message box finish opening, and presses that button.
    void press(std::string_view button) {
        wait(0.5);
        tap(button);
    }

    /// Music, effects and push.
    [[nodiscard]] std::vector<SceneNode> switches() const {
        std::vector<SceneNode> nodes = listScene(engine);
        std::erase_if(nodes, [](const SceneNode& node) { return !node.frame.starts_with("onoffBtn"); });
        return nodes;
    }
    // at() throws when the popup is closed, so a missing switch fails the test instead of reading
    // as off.
    [[nodiscard]] bool isOn(int index) const { return switches().at(index).frame == "onoffBtn0001"; }
    void flip(int index) { tap(switches().at(index).bounds.centre()); }
};

TEST_F(OptionTest, EachSwitchActsAloneAndIsRemembered) {
    // Both values start at 1, so the stored pair goes from 1,1 to 0,1, then 0,0, then 1,0.
    flip(0);
    EXPECT_THAT(fake.storage.values["ixoZoo/value"], ElementsAre(0, 1));
    flip(1);
    flip(0);
    EXPECT_THAT(fake.storage.values["ixoZoo/value"], ElementsAre(1, 0));

    fake.push.silent = false;
    // Two rounds cover both directions whatever the first state was, and reopening proves that the
    // state outlives the popup.
    for (int round = 0; round < 2; ++round) {
        const bool pushWasOn = isOn(2);
        flip(2);
        EXPECT_NE(isOn(2), pushWasOn);
        tap("backBtn0000");
        open();
        EXPECT_NE(isOn(2), pushWasOn);
    }
    EXPECT_TRUE(isOn(0));
    EXPECT_FALSE(isOn(1));
}

TEST_F(OptionTest, AFingerThatSlidesOffASwitchLeavesItAlone) {
    engine.touch(0, TouchPhase::Began, switches().at(0).bounds.centre());
    engine.touch(0, TouchPhase::Ended, switches().at(1).bounds.centre());
    EXPECT_TRUE(isOn(0));
    EXPECT_TRUE(isOn(1));
}

TEST_F(OptionTest, OnlyANewAndProperNicknameIsSent) {
    const std::size_t requests = fake.http.sent.size();
    tap("saveBtn0000");
    type("!");
    tap("saveBtn0000");
    EXPECT_EQ(game().message(), "non_special");
    EXPECT_EQ(fake.http.sent.size(), requests);

    // Reopening drops the refused "!" and starts from "Kim" again. The eight characters of
    // "Kim사육사12" are kept and the final 3 is cut off.
    press("okBtn_r0000");
    tap("backBtn0000");
    open();
    type("사육사123");
    tap("saveBtn0000");
    EXPECT_EQ(sent()["value"]["nick"], "Kim사육사12");
}

TEST_F(OptionTest, TheFieldTakesNoKeysWhileSomethingLiesOverIt) {
    const std::pair<std::function<void()>, std::function<void()>> covers[] = {
        {[&] { game().showPopup(PopupId::ConnErr); }, [&] { press("okBtn_r0000"); }},
        {[&] { game().showLoading(); }, [&] { game().hideLoading(); }},
        {[&] { engine.backKey.emit(); }, [&] { engine.backKey.emit(); }},
    };
    // Grows to Kimy, Kimyy and Kimyyy. An "x" that was held back and delivered after uncovering
    // would spoil the text.
    std::string expected = "Kim";
    for (const auto& [cover, uncover] : covers) {
        cover();
        wait(0.5);
        type("x");
        uncover();
        wait(0.5);
        type("y");
        EXPECT_TRUE(shows(expected += "y")) << expected;
    }
}

TEST_F(OptionTest, ClosingAtOnceLeavesNoFieldBehind) {
    // No wait between closing and reopening, so a field still due from the first opening would
    // turn up during the wait(1) below.
    game().hidePopup(PopupId::Option);
    game().showPopup(PopupId::Option);
    step();
    EXPECT_FALSE(shows("Kim"));
    game().hidePopup(PopupId::Option);
    wait(1);
    EXPECT_FALSE(shows("Kim"));
    EXPECT_FALSE(fake.app.textInput);
}

TEST_F(OptionTest, TheResetAsksTwiceAndACancelBringsTheFieldBack) {
    // The typed 2 is not saved, so its return after the cancel shows that the field's text was
    // kept while the question was up.
    type("2");
    tap("resetBtn0000");
    EXPECT_FALSE(shows("Kim2"));
    press("okBtn0000");
    press("cancelBtn0000");
    EXPECT_TRUE(shows("Kim2"));

    tap("resetBtn0000");
    press("okBtn0000");
    press("okBtn0000");
    EXPECT_EQ(sent()["info"]["flag"], "init");
    EXPECT_FALSE(shows("subPan0000"));
}

TEST_F(OptionTest, ThePictureIsLoadedAgainOnlyAfterAnAcceptedUpload) {
    // Digits seven to nine of the number are 045, which gives folder 45.
    const std::string address = "http://game/fileupload/android/zoo/45/1000000451.profile_img";
    EXPECT_EQ(fake.http.last().request.url, address);
    fake.http.last().answer("picture 75 75");
    const auto choose = [&](const std::string& file) {
        tap("picFrameB0000");
        fake.gallery.chosen.emit(file);
    };

    choose("a letter");
    EXPECT_EQ(fake.http.last().request.url, address);

    // One refusal is well-formed and the other is not JSON at all; both must leave the old picture
    // in place.
    for (const char* refusal : {R"({"info": {"errcode": "FALSE"}})", "<html>"}) {
        choose("picture 640 480");
        fake.http.last().answer(refusal);
        EXPECT_TRUE(shows("1000000451.profile_img"));
    }

    choose("picture 640 480");
    const HttpRequest upload = fake.http.last().request;
    EXPECT_EQ(upload.url, "http://game/android/zoo/img_upload.php");
    EXPECT_EQ(upload.query.at(0).name, "nocashe");
    EXPECT_THAT(upload.form, ElementsAre(FormField{"ucode", "1000000451"}));
    // The chosen 640 by 480 picture is cropped to 75 by 75 before it is sent.
    EXPECT_EQ(upload.files.at(0).bytes, "picture 75 75");
    fake.http.last().answer(R"({"info": {"errcode": "TRUE"}})");
    EXPECT_TRUE(shows("imagePicB0000"));
    EXPECT_EQ(fake.http.last().request.url, address);
}

} // namespace
} // namespace pimsy
