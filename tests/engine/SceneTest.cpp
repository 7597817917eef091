/*
 * Exercises the scene as the engine drives it: frames are looked up in an atlas, display objects
 * are put on the stage or overlay, and touches, text edits and steps go in through the engine.
 * Results are read from the objects, from their signals, or from the draw list built at the end.
 */
#include "engine/atlas/TextureAtlas.h"
#include "engine/render/Batcher.h"
#include "engine/scene/Button.h"
#include "engine/scene/MovieClip.h"
#include "engine/scene/TextInput.h"
#include "support/GameTest.h"

#include <numbers>

namespace pimsy {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Scene : public GameTest {
protected:
    // The engine belongs to the base and outlives the atlas, so the children that draw from it
    // must go before the members do.
    ~Scene() override { engine.stage.removeChildren(); }

    // Density 2 halves pixel sizes, so a fence is 40 by 20 units, while ink offsets and boxes are
    // already in units. The first two entries are out of order to show that a clip is sorted by
    // number.
    TextureAtlas atlas{Texture::fromBitmap({256, 256}), R"(<TextureAtlas density="2">
        <SubTexture name="fence0001" x="80" y="0" width="80" height="40"/>
        <SubTexture name="fence0000" x="0" y="0" width="80" height="40"/>
        <SubTexture name="fence0002" x="160" y="0" width="80" height="40"/>
        <SubTexture name="fence20000" x="0" y="64" width="20" height="20" inkX="-3" inkY="-4"
                    boxX="0" boxY="0" boxWidth="5" boxHeight="6"/>
    </TextureAtlas>)"};
    const Clip& fence = atlas.clip("fence");
    Sprite& stage = engine.stage;
};

TEST_F(Scene, AClipIsItsNameAndExactlyFourDigits) {
    ASSERT_EQ(fence.size(), 3U);
    EXPECT_EQ(fence[1]->name, "fence0001");
    EXPECT_EQ(atlas.clip("fence2").front()->ink, (Rect{-3, -4, 10, 10}));
    EXPECT_EQ(atlas.clip("fence2").front()->box, (Rect{0, 0, 5, 6}));
    EXPECT_THAT([&] { (void)atlas.clip("fen"); }, ThrowsMessage<std::exception>(HasSubstr("\"fen\"")));
    EXPECT_THAT([&] { (void)atlas.frame("gate0000"); }, ThrowsMessage<std::exception>(HasSubstr("gate0000")));
}

TEST_F(Scene, HitTestFollowsTransformsOrderAndClipping) {
    Quad& below = stage.add<Quad>(STAGE);
    Sprite& group = stage.addAt<Sprite>({100, 100});
    Quad& bar = group.add<Quad>(Rect{0, 0, 40, 10});
    bar.centrePivot();
    bar.rotation = std::numbers::pi / 2;
    group.setScale(2);

    // The bar is turned upright and doubled about (100, 100), so it covers x 90 to 110 and y 60 to
    // 140.
    EXPECT_EQ(stage.hitTest({100, 135}), &bar);
    EXPECT_EQ(stage.hitTest({135, 100}), &below);
    // The clip is in the group's own units: doubled, it ends at y 120, so 135 is cut off.
    group.clipRect = Rect{-10, -10, 20, 20};
    EXPECT_EQ(stage.hitTest({100, 135}), &below);
    stage.setChildIndex(below, 1);
    EXPECT_EQ(stage.hitTest({100, 100}), &below);
    below.touchable = false;
    EXPECT_EQ(stage.hitTest({100, 100}), &bar);
}

TEST_F(Scene, ATouchBubblesOnEvenWhenItsHandlerDestroysTheTarget) {
    Sprite& group = stage.add<Sprite>();
    Quad& target = group.add<Quad>(STAGE);
    int heard = 0;
    const Handle removing = target.on(TouchPhase::Began, [&] { stage.removeChild(group); });
    const Handle listening = stage.touched.connect([&](const Touch&) { ++heard; });
    tap({5, 5});
    EXPECT_EQ(heard, 1);
}

TEST_F(Scene, AButtonTriggersOnlyOnAReleaseThatIsStillMeant) {
    Button& button = stage.add<Button>(fence[0], fence[1]);
    // Stopping the engine comes last because only the start after the loop undoes it.
    const std::pair<std::function<void()>, bool> cases[] = {
        {[] {}, true},
        {[&] { engine.cancelTouches(); }, false},
        {[&] { stage.touchable = false; }, false},
        {[&] { engine.stop(); }, false},
    };
    for (const auto& [interruption, expected] : cases) {
        bool triggered = false;
        const Handle listening = button.triggered.connect([&] { triggered = true; });
        stage.touchable = true;
        engine.touch(0, TouchPhase::Began, {5, 5});
        EXPECT_EQ(button.picture(), fence[1]);
        interruption();
        engine.touch(0, TouchPhase::Ended, {5, 5});
        EXPECT_EQ(triggered, expected);
        EXPECT_EQ(button.picture(), fence[0]);
    }

    engine.start();
    const Handle listening = button.triggered.connect([] { FAIL() << "the finger had slid off"; });
    engine.touch(0, TouchPhase::Began, {5, 5});
    engine.touch(0, TouchPhase::Ended, {200, 5});
}

TEST_F(Scene, AClipPlaysAtItsOwnRateAndOnlyWhileTheEngineRuns) {
    MovieClip& clip = stage.add<MovieClip>(fence, 15);
    int ends = 0;
    const Handle listening = clip.completed.connect([&] { ++ends; });
    clip.play();
    step(8);
    // At 30 steps a second, 8 steps are 4 pictures at rate 15: 1, 2, back to 0 with one end, then
    // 1.
    EXPECT_EQ(std::pair(clip.frame(), ends), std::pair(1, 1));

    engine.stop();
    step(2);
    engine.start();
    EXPECT_EQ(clip.frame(), 1);

    clip.loop = false;
    step(30);
    EXPECT_EQ(std::pair(clip.frame(), ends), std::pair(2, 2));
}

TEST_F(Scene, TextWrapsBetweenWordsAndShrinksToFit) {
    TextStyle style{.size = 10, .horizontal = Align::Start, .vertical = Align::Start, .lineSpacing = 1};
    TextField field(50, 12, style, "aaa bbb ccc\n\n토끼토끼토끼토끼");
    // Five lines: "aaa bbb", "ccc", the blank one, and eight 10-wide syllables broken after the
    // fifth, which fills the width of 50.
    EXPECT_EQ(field.textBounds(), (Rect{0, 0, 50, 5 * 11.25}));

    field.setText("aaa bbb ccc");
    style.shrinkToFit = true;
    field.setStyle(style);
    // At size 10 the text is 55 wide and would need two lines in a height of 12; at 9 it takes
    // 49.5 and fits on one.
    EXPECT_EQ(field.textBounds(), (Rect{0, 0, 11 * 4.5, 9 * 1.125}));
}

TEST_F(Scene, TextInputShowsTheCompositionAndKeepsItsLimit) {
    TextInput& input = engine.overlay.add<TextInput>(150, 30, TextStyle{}, 3);
    const auto edit = [&](TextEdit::Kind kind, const char* text) {
        engine.textEdited.emit({kind, text});
        return input.text();
    };
    EXPECT_EQ(edit(TextEdit::Kind::Type, "x"), "");
    tap({5, 5});
    EXPECT_EQ(edit(TextEdit::Kind::Type, "a"), "a");
    EXPECT_EQ(edit(TextEdit::Kind::Compose, "고"), "a고");
    EXPECT_EQ(edit(TextEdit::Kind::Compose, "곰"), "a곰");
    // Typing replaces the syllable being composed, then the limit of three drops the c.
    EXPECT_EQ(edit(TextEdit::Kind::Type, "곰bc"), "a곰b");
    EXPECT_EQ(edit(TextEdit::Kind::Erase, ""), "a곰");
    EXPECT_TRUE(fake.app.textInput);
    engine.overlay.removeChild(input);
    EXPECT_FALSE(fake.app.textInput);
}

TEST_F(Scene, PicturesOfOneTextureShareADrawCallUntilAnEffectComesBetween) {
    stage.add<Image>(fence[0]);
    stage.add<Image>(fence[1]).alpha = 0.5;
    stage.addAt<Image>({900, 0}, fence[1]);
    stage.add<Image>(fence[2]).filter = ColorMatrix::invert();
    stage.add<Image>(fence[2]);

    Batcher batcher;
    const DrawList& list = batcher.build(engine);
    std::vector<std::size_t> quads;
    for (const auto& command : list.commands)
        quads.push_back(std::get<Batch>(command).quadCount);
    // The picture at x 900 is off the stage and skipped, leaving two in the first batch. The
    // filtered one needs its own, so the last can't join the first.
    EXPECT_THAT(quads, ElementsAre(2, 1, 1));
    // Vertex 4 is the first of the second quad. Half alpha scales every channel: 255 * 0.5 rounds
    // to 128.
    EXPECT_EQ(list.vertices[4].color, (Rgba{128, 128, 128, 128}));
}

} // namespace
} // namespace pimsy
