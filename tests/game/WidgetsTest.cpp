/*
 * Checks small parts of the game's interface and its helpers: digits are read back from the drawn
 * scene, the list is dragged by simulated touches, and the Korean particles and the private file
 * are called directly.
 */
#include "game/objects/widgets/NumObj.h"
#include "game/ui/DragList.h"
#include "game/util/Language.h"
#include "game/util/PrivateFile.h"
#include "support/GameTest.h"

namespace pimsy {
namespace {

class Widgets : public GameTest {
protected:
    /// The digits on the stage, from left to right.
    std::string digits() const {
        auto nodes = listScene(engine);
        // Scene order need not be reading order, hence the sort by x. A digit is the last
        // character of its frame name.
        std::ranges::sort(nodes, {}, [](const SceneNode& node) { return node.bounds.x; });
        std::string text;
        for (const SceneNode& node : nodes)
            text += node.frame.back();
        return text;
    }
};

TEST_F(Widgets, ANumberShowsItsLowestPlaces) {
    // Two places of 103 keep 03: zeros are hidden only where the number itself has ended. A
    // negative number shows as 0.
    const std::tuple<int, NumObj::Zeros, int, const char*> cases[] = {
        {7, NumObj::Zeros::Hidden, 0, "0"},
        {7, NumObj::Zeros::Hidden, 1000, "1000"},
        {2, NumObj::Zeros::Hidden, 103, "03"},
        {2, NumObj::Zeros::Shown, 5, "05"},
        {3, NumObj::Zeros::Hidden, -12, "0"}};
    for (const auto& [places, zeros, value, expected] : cases) {
        engine.stage.removeChildren();
        engine.stage.add<NumObj>(places, zeros).setNum(value);
        EXPECT_EQ(digits(), expected);
    }

    engine.stage.removeChildren();
    NumObjM& rank = engine.stage.addAt<NumObjM>({100, 100});
    for (const auto& [value, expected] : {std::pair{1000, "999"}, {7, "7"}, {42, "42"}}) {
        rank.setNum(value);
        EXPECT_EQ(digits(), expected);
    }
}

TEST_F(Widgets, ADragListFollowsTheFingerThenGlidesToAStopWithinItsRange) {
    DragList& list = engine.stage.add<DragList>(DragList::Direction::Vertical, 100, 300);
    list.setLimit(-500);
    Handle armed = list.arm();
    const auto fling = [&](double pixels) {
        engine.touch(0, TouchPhase::Began, {50, 150});
        engine.touch(0, TouchPhase::Moved, {50, 150 + pixels});
        step();
        engine.touch(0, TouchPhase::Ended, {50, 150 + pixels});
    };

    fling(-10);
    EXPECT_EQ(list.offset(), -10);
    step();
    EXPECT_EQ(list.offset(), -19);
    step(100);
    // Each step moves 0.9 of the one before: 9, 8.1 and so on. After 21 of them, 80.15 in all, the
    // glide stops, where the next would be 0.98.
    EXPECT_NEAR(list.offset(), -90.15, 0.01);

    fling(-100);
    step(100);
    EXPECT_EQ(list.offset(), -500);

    armed.reset();
    fling(100);
    EXPECT_EQ(list.offset(), -500);
}

TEST_F(Widgets, KoreanParticlesFollowTheLastSyllable) {
    // A last syllable without a final consonant takes 가 or 를, one with it 이 or 을.
    EXPECT_EQ(withSubjectParticle("토끼"), "토끼가");
    EXPECT_EQ(withSubjectParticle("곰"), "곰이");
    EXPECT_EQ(withObjectParticle("원숭이"), "원숭이를");
    EXPECT_EQ(withObjectParticle("펭귄"), "펭귄을");
}

TEST_F(Widgets, APrivateFileIsOneCountedStringAndACutOneReadsAsAbsent) {
    const std::string text(300, 'x');
    writePrivateString("file", text);
    // The count is two bytes, high one first: 300 is 1 * 256 + 44.
    EXPECT_EQ(fake.storage.files["file"], "\x01\x2c" + text);
    EXPECT_EQ(readPrivateString("file"), text);
    fake.storage.files["file"].pop_back();
    EXPECT_EQ(readPrivateString("file"), std::nullopt);
}

} // namespace
} // namespace pimsy
