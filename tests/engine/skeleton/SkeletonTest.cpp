/*
 * Builds a small cat from data written in code and checks how its bones, tracks, fades and end
 * signals behave over time. An Armature paints itself into a recording Canvas, so the tests read
 * which pictures were drawn, in which order and where. Time comes from SkeletonClock: a Figure
 * takes a seat on it, a step moves the seated figures, and those that finish report after all have
 * moved.
 */
#include "engine/render/Canvas.h"
#include "engine/skeleton/SkeletonClock.h"
#include "engine/skeleton/SkeletonFactory.h"

#include <gmock/gmock.h>

namespace pimsy {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr double EXACT = 1e-6;

/// A hand, drawn behind the body that carries it, and a hidden ball.
SkeletonFactory makeFactory() {
    // These number the bones and tracks of the data below by position, so both lists must keep
    // this order. The pictures are numbered the same way by the JSON: 0 body, 1 fish, 2 ball.
    enum { HAND, BODY, BALL };
    enum { SLIDE, EASED, QUARTER_TURN, HALF, FULL_TURN };
    using enum BoneProperty;
    const SkeletonData data{
        .tracks = {{{0, 0, Curve::Linear}, {1, 100}},
                   {{0.2, 0}, {0.6, 64, Curve::Step}, {1, 5}},
                   {{0, 90}},
                   {{0, 0.5}},
                   {{0, 0}, {1, 360}}},
        .armatures = {
            {.name = "cat",
             .bones = {{.name = "hand",
                        .parent = BODY,
                        .offset = {20, 0},
                        .looks = {{"", NO_PICTURE}, {"fish", 1}}},
                       {.name = "body", .pivot = {5, 5}, .fixed = {"", 0}},
                       {.name = "ball", .parent = BODY, .hidden = true, .fixed = {"", 2}}},
             .animations = {
                 {.name = "rest", .fade = 0.4, .loop = true},
                 {.name = "walk", .loop = true, .channels = {{BODY, X, SLIDE}}},
                 {.name = "leap", .channels = {{BODY, X, SLIDE}}},
                 {.name = "hop", .channels = {{BODY, X, EASED}}},
                 {.name = "spin", .channels = {{BODY, Rotation, FULL_TURN}}},
                 {.name = "roll",
                  .channels = {{BODY, Rotation, QUARTER_TURN}, {BODY, Alpha, HALF}, {BALL, Alpha, HALF}}}}}}};
    return SkeletonFactory("pets", data.toJson(), R"({"density": 2, "SubTexture": [
        {"name": "body", "x": 0, "y": 0, "width": 20, "height": 20, "inkX": 0, "inkY": 0},
        {"name": "fish", "x": 20, "y": 0, "width": 8, "height": 4, "inkX": 0, "inkY": -6},
        {"name": "ball", "x": 40, "y": 0, "width": 4, "height": 4, "inkX": 0, "inkY": 0}]})",
                           Texture::fromBitmap(Bitmap(64, 32)));
}

// Paints in its constructor and keeps names in drawing order and placements by name, where a
// second picture of the same name would overwrite the first.
struct Painting : Canvas {
    explicit Painting(const Armature& armature) { armature.paint(*this, {}); }

    void picture(const Frame& frame, const Placement& placement) override {
        names.push_back(frame.name);
        placements[frame.name] = placement;
    }
    void fill(const Rect&, Rgba, const Placement&) override {}
    void text(const TextBlock&, const Placement&) override {}
    void pushClip(const Rect&) override {}
    void pushMask(const Frame&, const Matrix&) override {}
    void pushFilter(const Filter&) override {}
    void pop() override {}

    std::vector<std::string> names;
    std::map<std::string, Placement> placements;
};

class Skeleton : public testing::Test {
protected:
    /// On the clock, its ends counted. It outlives its factory.
    struct Figure {
        std::unique_ptr<Armature> armature = makeFactory().buildArmature("cat");
        int ends = 0;
        Handle seat;
        // The callback holds this, so a Figure must stay where it was made; a growing collection
        // has to hold it by pointer.
        Handle counter = armature->finished.connect([this] { ++ends; });

        explicit Figure(SkeletonClock& clock) : seat(clock.add(*armature)) {}
        Armature* operator->() const { return armature.get(); }
        [[nodiscard]] double bodyX() const { return Painting(*armature).placements.at("body").matrix.tx; }
    };

    void stepTenths(int count) {
        for (int i = 0; i < count; ++i)
            clock.step(0.1);
    }

    // Declared before cat, which takes its seat on it and must be destroyed first.
    SkeletonClock clock;
    Figure cat{clock};
};

TEST_F(Skeleton, ShowsALookAtOnceAndOnlyOnThatFigure) {
    const SkeletonFactory factory = makeFactory();
    const auto one = factory.buildArmature("cat");
    const auto other = factory.buildArmature("cat");
    EXPECT_EQ(one->bounds(), (Rect{0, 0, 10, 10}));

    one->bone("hand")->show("fish");
    // The fish is 4 by 2 at x 20, its ink 6 higher, so it adds x up to 24 and y from -6.
    EXPECT_EQ(one->bounds(), (Rect{0, -6, 24, 16}));
    EXPECT_THAT(Painting(*one).names, ElementsAre("fish", "body"));
    EXPECT_THAT(Painting(*other).names, ElementsAre("body"));
    EXPECT_FALSE(one->bone("body")->hasLooks());
    EXPECT_EQ(one->bone("wing"), nullptr);
}

TEST_F(Skeleton, ABoneCarriesItsChildrenButKeepsItsAlpha) {
    cat->bone("hand")->show("fish");
    cat->play("roll");
    const auto placements = Painting(*cat.armature).placements;
    // From the pivot (5, 5) the hand's (20, 0) lies at (15, -5); a quarter turn makes that (5,
    // 15), so the hand comes to (10, 20).
    EXPECT_NEAR(placements.at("fish").matrix.tx, 10, EXACT);
    EXPECT_NEAR(placements.at("fish").matrix.ty, 20, EXACT);
    EXPECT_EQ(placements.at("fish").alpha, 1);
    // 0.5 is the ball's own track; the body's half alpha on top would give 0.25.
    EXPECT_EQ(placements.at("ball").alpha, 0.5);
}

TEST_F(Skeleton, TracksEaseStepAndHoldTheirEnds) {
    cat->play("hop");
    // 0 holds until the first key at 0.2. From there to 0.6 the default curve is smooth: a quarter
    // of the way gives 64 * 0.15625 = 10. Then Step holds 64 until the key at 1.
    for (const double expected : {0, 0, 10, 32, 54, 64, 64, 64, 64, 5}) {
        clock.step(0.1);
        EXPECT_NEAR(cat.bodyX(), expected, EXACT);
    }
}

TEST_F(Skeleton, ALoopWrapsAtItsTimeScaleAndNeverEnds) {
    cat->play("walk", {.timeScale = 0.5});
    stepTenths(25);
    // 2.5 s at half speed are 1.25 s, which wraps to 0.25 and so x 25.
    EXPECT_NEAR(cat.bodyX(), 25, EXACT);
    EXPECT_EQ(cat.ends, 0);

    cat.seat.reset();
    stepTenths(3);
    EXPECT_NEAR(cat.bodyX(), 25, EXACT);
}

TEST_F(Skeleton, AOneShotEndsOnceOnTimeAndHoldsItsLastPose) {
    cat->visible = false;
    cat->play("leap");
    stepTenths(9);
    EXPECT_EQ(cat.ends, 0);
    // Ten tenths added as doubles come to just under 1, yet the end is due on this step.
    stepTenths(1);
    EXPECT_EQ(cat.ends, 1);
    stepTenths(15);
    EXPECT_EQ(cat.ends, 1);
    cat->visible = true;
    EXPECT_EQ(cat.bodyX(), 100);
}

TEST_F(Skeleton, CrossFadesFromWhateverShowsButIsMeasuredWithout) {
    cat->play("leap");
    stepTenths(10);
    cat->play("rest");
    EXPECT_EQ(cat->bounds().x, 0);
    stepTenths(1);
    // A quarter of the 0.4 s fade is done, so 75 of 100 is left. The next fade starts from that 75
    // and loses a third in 0.1 of 0.3 s.
    EXPECT_NEAR(cat.bodyX(), 75, EXACT);

    cat->play("rest", {.fade = 0.3});
    stepTenths(1);
    EXPECT_NEAR(cat.bodyX(), 50, EXACT);

    cat->play("rest", {.fade = 0});
    EXPECT_EQ(cat.bodyX(), 0);

    cat->play("spin");
    stepTenths(10);
    cat->play("rest");
    stepTenths(2);
    // Half way back from 360 degrees would be 180, which about the pivot would put the body's x at
    // 10.
    EXPECT_NEAR(cat.bodyX(), 0, EXACT) << "a full turn is not wound back";
}

TEST_F(Skeleton, EndsComeAfterTheStepAndTheirHandlersMayChangeAnything) {
    Figure dressed(clock), removed(clock), destroyed(clock), last(clock);
    std::vector<std::unique_ptr<Figure>> added;
    for (const Figure* figure : {&cat, &dressed, &removed, &destroyed, &last})
        (*figure)->play("leap");
    const Handle handler = cat->finished.connect([&] {
        EXPECT_EQ(last.bodyX(), 100);
        dressed->play("leap");
        removed.seat.reset();
        destroyed.armature.reset();
        while (added.size() < 20)
            (*added.emplace_back(std::make_unique<Figure>(clock)))->play("leap");
        // A step inside a handler must neither lose nor repeat the ends still waiting. After it,
        // cat destroys its armature while that armature's own signal is running.
        clock.step(0);
        cat.armature.reset();
    });

    clock.step(1);
    EXPECT_THAT((std::vector{dressed.ends, removed.ends, destroyed.ends, last.ends}),
                ElementsAre(0, 0, 0, 1));
    EXPECT_EQ(added.back()->bodyX(), 0);
    clock.step(1);
    EXPECT_THAT((std::vector{dressed.ends, added.back()->ends, last.ends}), ElementsAre(1, 1, 1));
}

TEST_F(Skeleton, AnUnknownNameIsNamedInTheError) {
    EXPECT_THAT([] { return makeFactory().buildArmature("dog"); },
                ThrowsMessage<std::exception>(HasSubstr("dog")));
    EXPECT_THAT([&] { cat->play("fly"); }, ThrowsMessage<std::exception>(HasSubstr("fly")));
    EXPECT_THAT([&] { cat->bone("hand")->show("cake"); }, ThrowsMessage<std::exception>(HasSubstr("cake")));
}

} // namespace
} // namespace pimsy
