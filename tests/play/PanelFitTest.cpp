/*
 * Measures laid-out words and pictures in the running game, once in Korean and once in English.
 * The tests bring up a panel, gather its text fields from the scene tree or its pictures from the
 * driver's scene, and compare their bounds. The gathering order matters, because the text drawn
 * last is taken to be that of the panel in front.
 */
#include "PlayTest.h"

#include "engine/scene/TextField.h"

#include <set>

namespace pimsy {
namespace {

using enum PopupId;

// A hidden object hides all below it, so its branch is skipped. A sprite with a clip rectangle is
// not entered either, as its contents may be longer than the window they scroll in. Parents come
// before their children, which keeps the order of drawing.
void collectTexts(const DisplayObject& object, std::vector<const TextField*>& texts) {
    if (!object.visible)
        return;
    if (const auto* text = dynamic_cast<const TextField*>(&object))
        texts.push_back(text);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object); sprite && !sprite->clipRect)
        for (const DisplayObject* child : sprite->children())
            collectTexts(*child, texts);
}

/// The texts on show that do not scroll, back to front.
std::vector<const TextField*> textsOf(const Sprite& layer) {
    // The pointers lead into the live scene, so use them before stepping on to a frame that may
    // remove the fields.
    std::vector<const TextField*> texts;
    collectTexts(layer, texts);
    return texts;
}

// Checks only the height, in the field's own coordinates: in a field 40 high, words from 2 to 38
// fit and words that end at 41 do not.
void expectFit(const TextField& field) {
    EXPECT_GE(field.textBounds().y, 0) << field.text();
    EXPECT_LE(field.textBounds().bottom(), field.bounds().height) << field.text();
}

/// Words against their panels, with the real font, in each locale.
class PanelFitTest : public PlayTest, public testing::WithParamInterface<const char*> {
protected:
    PanelFitTest() { options.locale = GetParam(); }
};

TEST_P(PanelFitTest, TheConsentPanelsLabelsFit) {
    launch();
    waitFor("termsOk0000");
    const auto labels = textsOf(engine().overlay);
    // Without the count, a panel whose labels were not found would pass with nothing measured.
    EXPECT_EQ(labels.size(), 3);
    for (const TextField* label : labels)
        expectFit(*label);
}

TEST_P(PanelFitTest, EveryMessageFitsItsBoxAndClearsItsThumbnails) {
    std::string longNotice;
    for (int line = 0; line < 14; ++line)
        longNotice += "The server has much to say today.\n";
    // Popups whose words depend on their data get long examples here; the others are shown with
    // empty data.
    const std::map<PopupId, PopupData> widest{{Attend, 2},
                                              {AddSlot, 29},
                                              {ReleaseAnimal, std::vector{0, 1}},
                                              {BuyAnimal, std::vector{59, 100}},
                                              {SellBaby, 58},
                                              {Extend, 2},
                                              {Notice, longNotice},
                                              {Check, longNotice}};

    start();
    // Relies on the popup ids being consecutive, so an id added between these two is tested
    // without a change here.
    for (int number = static_cast<int>(NonSpecial); number <= static_cast<int>(Check); ++number) {
        const auto id = static_cast<PopupId>(number);
        game().showPopup(id, widest.contains(id) ? widest.at(id) : PopupData{});
        wait(0.2);
        const TextField& message = *textsOf(engine().stage).back();
        // If a popup brought no text of its own, the last one found would be the title's version
        // label, and the checks would measure that.
        ASSERT_FALSE(message.text().starts_with("Ver."));
        expectFit(message);
        // The scene's nodes are in stage coordinates, so the words are brought there before a
        // thumbnail's lower edge is compared with their top.
        const Rect words = message.toStage().apply(message.textBounds());
        for (const SceneNode& node : driver().scene())
            EXPECT_TRUE(!node.frame.starts_with("thumbAnimal") || node.bounds.bottom() <= words.y)
                << message.text();

        if (id == VerErr)
            start(); // There is no way back from it.
        else
            tap(shows("cancelBtn0000") ? "cancelBtn0000" : "okBtn_r0000");
    }
}

TEST_P(PanelFitTest, TheHowToPicturesLieOnTheirBoardSideBySide) {
    start();
    tap("howtoBtn0000");
    wait(0.2);
    const Rect board = driver().find("howtoPan0000").value().bounds;
    std::vector<Rect> placed;
    for (int number = 1; number <= 6; ++number) {
        const std::string frame =
            "howDesc" + std::to_string(number) + (options.locale == "ko-KR" ? "0000" : "0001");
        const Rect picture = driver().find(frame).value().bounds;
        // The union with the board stays equal to the board only if the picture does not reach
        // beyond it.
        EXPECT_EQ(board.united(picture), board) << frame;
        // Comparing each picture with those before it covers all 15 pairs of the six.
        for (const Rect& other : placed)
            EXPECT_TRUE(other.intersected(picture).empty()) << frame;
        placed.push_back(picture);
    }
}

TEST_P(PanelFitTest, EveryRunOfThreePauseTipsComesUpAndFits) {
    startPlaying();
    std::set<std::string> runs;
    for (int pause = 0; pause < 150; ++pause) {
        driver().focus(false);
        const TextField& tips = *textsOf(engine().stage).back();
        // Only a run not seen before is measured. The fixed seed makes the same 150 pauses come up
        // each time.
        if (runs.insert(tips.text()).second)
            expectFit(tips);
        driver().focus(true);
    }
    EXPECT_EQ(runs.size(), 12);
}

TEST_P(PanelFitTest, TheShopsButtonsCoverNoPurchaseMarker) {
    seed([](server::Progress& zoo) { zoo.level = 2; });
    startPlaying();
    // Counted so that the test cannot pass by finding no marker at all.
    int markers = 0;
    for (const SceneNode& node : driver().scene()) {
        if (!node.frame.starts_with("buy_mc"))
            continue;
        ++markers;
        for (const char* button : {"startBtn", "manageBtn", "showBtn"})
            EXPECT_TRUE(driver().find(worded(button)).value().bounds.intersected(node.bounds).empty())
                << button;
    }
    EXPECT_GT(markers, 0);
}

INSTANTIATE_TEST_SUITE_P(Locales, PanelFitTest, testing::Values("ko-KR", "en-US"));

} // namespace
} // namespace pimsy
