/*
 * Checks, with a button placed under a popup, that touches are held back from the opening until
 * the popup is hidden. The button is added first so that it lies behind, and its press count shows
 * whether a touch got through.
 */
#include "engine/scene/Button.h"
#include "game/menus/MenuTest.h"
#include "game/ui/menus/PopCharge.h"

namespace pimsy {
namespace {

using PopupTest = MenuTest;

TEST_F(PopupTest, NothingBehindItAnswersFromItsOpeningUntilItIsHidden) {
    constexpr Point CORNER{2, 2};
    int presses = 0;
    auto& behind = engine.stage.add<Button>(Assets::getCommons().frame("backBtn0000"));
    const Handle counting = behind.triggered.connect([&] { ++presses; });
    auto& popup = make<PopCharge>();

    // The finger goes down on the button before the popup opens and lifts afterwards, which must
    // not count as a press.
    engine.touch(0, TouchPhase::Began, CORNER);
    popup.init(ChargeTab::Gold);
    engine.touch(0, TouchPhase::Ended, CORNER);
    EXPECT_EQ(presses, 0) << "a finger that was down already";
    tap(CORNER);
    EXPECT_EQ(presses, 0) << "while it grows";

    wait(0.3);
    tap("cancelBtn0000");
    step(4);
    tap(CORNER);
    EXPECT_EQ(presses, 0) << "while it shrinks";

    wait(0.3);
    tap(CORNER);
    EXPECT_EQ(presses, 1);
}

} // namespace
} // namespace pimsy
