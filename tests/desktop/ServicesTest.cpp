/*
 * Tries the desktop services with small shell scripts in place of the system's programs, and reads
 * what those wrote into a temporary folder. What a started program or a dialog leads to reaches
 * its caller through deliver, which the tests call themselves as the game would between frames.
 * Messages to the player appear as toasts, which need a step of the engine before they can be
 * looked for.
 */
#include "desktop/files/Files.h"
#include "desktop/services/AbsentServices.h"
#include "desktop/services/FileChooser.h"
#include "desktop/services/OverlayDialogs.h"
#include "desktop/services/PcUtilities.h"
#include "desktop/services/SystemBrowser.h"
#include "desktop/services/Toasts.h"
#include "engine/scene/Image.h"
#include "support/GameTest.h"
#include "support/RealTime.h"
#include "support/TempFolder.h"

#include <csignal>
#include <fstream>

namespace pimsy {
namespace {

using testing::HasSubstr;

constexpr std::string_view CANNOT_OPEN = "This link cannot be opened on this device.";

/// The only programs on the path are those that the test installs.
class ServicesTest : public GameTest {
protected:
    /// The script runs in the test's folder.
    void install(const std::string& program, const std::string& script) {
        // The script sets its own PATH, because the one it inherits holds nothing but the test's
        // folder and would not lead to cat or sleep.
        std::ofstream(folder / program) << "#!/bin/sh\nPATH=/usr/bin:/bin\ncd " << folder.path() << '\n'
                                        << script << '\n';
        std::filesystem::permissions(folder / program, std::filesystem::perms::owner_all);
    }

    // Waits for the closing newline, since the file exists before the script has finished writing
    // it. What the script writes must therefore end with one.
    std::string awaitFile(std::string_view name) {
        EXPECT_TRUE(eventually([&] { return readFile(folder / name).value_or("").ends_with('\n'); }));
        return readFile(folder / name).value_or("");
    }

    bool toastsSoon(std::string_view text) {
        step();
        return shows(text);
    }

    TempFolder folder;
    // Uses the folder, so it is declared after it.
    Variable path{"PATH", folder.path()};
    FileStorage storage{folder / "data"};
    Toasts toasts;
    SystemBrowser browser{storage, toasts};
    FileChooser gallery{toasts};
};

TEST_F(ServicesTest, OnlyWebAndStoreLinksAreOpenedAndNoShellSeesThem) {
    install("xdg-open", R"(printf '%s\n' "$@" >> opened)");
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh", "example.com", ""}) {
        browser.open(refused);
        browser.post(refused, {});
    }
    EXPECT_TRUE(toastsSoon(CANNOT_OPEN));

    // The first link is full of what a shell would act on: a command in brackets, one in
    // backticks, a separator and an open quote.
    for (const std::string link : {"https://example.com/?a=$(id)&b=`id`;'x", "market://details?id=a.b"}) {
        browser.open(link);
        // The script prints each argument on a line of its own, so this also proves that the link
        // came as one argument. A refused link that had got through would be in the file too.
        EXPECT_EQ(awaitFile("opened"), link + "\n");
        // The script appends, and the next wait would be content with the old line.
        std::filesystem::remove(folder / "opened");
    }
}

TEST_F(ServicesTest, ALinkThatNothingOpensIsOwnedUpTo) {
    install("xdg-open", "exit 3");
    browser.open("market://details?id=a.b");
    // That the program failed is known only after it has ended, so deliver is called until the
    // news is there.
    EXPECT_TRUE(eventually([&] {
        browser.deliver();
        return toastsSoon(CANNOT_OPEN);
    }));
}

TEST_F(ServicesTest, APostedFormsFieldsCannotBreakOutOfItsPage) {
    // The browser is handed a page in a file, which the script copies.
    install("xdg-open", R"(cat "$1" > opened)");
    browser.post("http://portal/board?a=1&b=\"", {{"nick", "핌지\"><script>"}});
    const std::string page = awaitFile("opened");
    EXPECT_THAT(page, HasSubstr(R"(method="post" action="http://portal/board?a=1&#38;b=&#34;")"));
    EXPECT_THAT(page, HasSubstr(R"(name="nick" value="핌지&#34;&#62;&#60;script&#62;")"));
}

TEST_F(ServicesTest, TheGalleryGivesTheChosenFileBetweenFramesAndACancelledChoiceNothing) {
    EXPECT_FALSE(gallery.available());
    const auto choose = [this] {
        std::optional<std::string> given;
        const Handle choice = gallery.pick([&](const std::string& bytes) { given = bytes; });
        EXPECT_TRUE(choice.active());
        // The callback writes to a local variable, so the choice is followed to its end before the
        // value is returned.
        EXPECT_TRUE(eventually([&] {
            gallery.deliver();
            return !choice.active();
        }));
        return given;
    };
    // The space in the name shows that the chooser's answer is taken whole.
    std::ofstream(folder / "my photo.png") << "pixels";
    install("kdialog", R"(echo "$PWD/my photo.png")");
    EXPECT_TRUE(gallery.available());
    EXPECT_EQ(choose(), "pixels");

    // Stands beside kdialog, which would still give the photo. That nothing is given shows that
    // zenity is the one asked.
    install("zenity", "exit 1");
    EXPECT_EQ(choose(), std::nullopt);

    // An endless device, which must be refused because reading it to its end would not finish.
    install("zenity", "echo /dev/zero");
    EXPECT_EQ(choose(), std::nullopt);
    EXPECT_TRUE(toastsSoon("That file cannot be read."));
}

TEST_F(ServicesTest, AChooserThatIsNoLongerWantedIsClosed) {
    // With exec the sleep takes over the shell's process, so the id written is that of the process
    // to be closed.
    install("zenity", "echo $$ > id; exec sleep 600");
    Handle choice = gallery.pick([](const std::string&) {});
    const int id = std::stoi(awaitFile("id"));
    gallery.deliver();
    // Signal 0 sends nothing and only asks whether the process exists.
    EXPECT_EQ(kill(id, 0), 0);
    choice.reset();
    gallery.deliver();
    // A process that has ended but has not been waited for still answers, so this requires that it
    // was also cleared away.
    EXPECT_NE(kill(id, 0), 0);
}

TEST_F(ServicesTest, ToastsComeInTurnInThePlayersLanguageAndLetTouchesThrough) {
    int touches = 0;
    const Handle counting = engine.stage.add<Quad>(STAGE).on(TouchPhase::Began, [&] { ++touches; });
    fake.app.localeName = "ko-KR";
    const std::string noOffers = "이 기기에서는 참여할 수 있는 광고가 없습니다.";
    NoOffers offers(toasts);
    toasts.show("first");
    offers.call("tnk_showAdList", {""});
    offers.openNas("1");

    wait(1);
    // The touch goes to where the toast is and must reach the quad under it.
    tap("first");
    EXPECT_EQ(touches, 1);
    EXPECT_FALSE(shows(noOffers));
    // The first toast is still there after 1, the next has its turn by 4, and after 7 the overlay
    // is empty.
    wait(3);
    EXPECT_TRUE(shows(noOffers));
    wait(3);
    EXPECT_THAT(engine.overlay.children(), testing::IsEmpty());
}

TEST_F(ServicesTest, AnAppThatCannotBeLaunchedHereIsOwnedUpToInThePlayersLanguage) {
    std::ofstream(folder / "data/device.json") << R"({"installed": ["com.example.other"]})";
    DeviceFile device(storage);
    PcUtilities utilities(device, toasts);
    // The app counts as installed, so the refusal below comes from launching and not from its
    // absence.
    ASSERT_TRUE(utilities.isInstalled("com.example.other"));
    for (const auto& [locale, text] : {std::pair("ko-KR", "이 기기에서는 다른 앱을 실행할 수 없습니다."),
                                       std::pair("en-US", "Other apps cannot be started on this device.")}) {
        fake.app.localeName = locale;
        EXPECT_FALSE(utilities.launch("com.example.other"));
        EXPECT_TRUE(toastsSoon(text)) << locale;
        // Lets the toast pass, so that the one in the next language need not queue behind it.
        wait(4);
    }
}

TEST_F(ServicesTest, TheAlertTakesEveryTouchAndReportsOneButton) {
    const Handle below = engine.stage.add<Quad>(STAGE).on(TouchPhase::Began, [] { ADD_FAILURE(); });
    OverlayDialogs dialogs;
    std::vector<int> presses;
    const auto ask = [&] {
        return dialogs.alert({"Title", "Try it?", "NO", "YES"},
                             [&](int button) { presses.push_back(button); });
    };
    for (const char* label : {"YES", "NO"}) {
        const Handle asking = ask();
        // A tap beside the buttons must neither get through to the quad nor close the alert.
        tap(Point{5, 5});
        tap(label);
        dialogs.deliver();
        EXPECT_FALSE(asking.active());
    }
    // Giving up the handle takes the question away without reporting a button.
    ask().reset();
    dialogs.deliver();
    EXPECT_FALSE(shows("Try it?"));
    // The number is the button's place among the labels: NO is 0 and YES is 1.
    EXPECT_THAT(presses, testing::ElementsAre(1, 0));
}

} // namespace
} // namespace pimsy
