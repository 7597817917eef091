/*
 * Builds small scenes on the engine's stage, renders them through an off-screen window and
 * compares single pixels with worked-out colours. Each draw replaces the picture that at reads, so
 * a change to the scene shows only after another draw. The later tests turn to the window's
 * upkeep: restoring a lost context, making room among textures, sparing hidden work and decoding
 * ahead on another thread.
 */
#include "desktop/graphics/FreeTypeFont.h"
#include "desktop/graphics/PngJpegCodec.h"
#include "desktop/window/Window.h"
#include "engine/Engine.h"
#include "engine/atlas/TextureAtlas.h"
#include "engine/scene/Image.h"
#include "engine/scene/TextField.h"
#include "support/FakePlatform.h"
#include "support/RealTime.h"

#include <gmock/gmock.h>

#include <atomic>

namespace pimsy {

// GoogleTest finds this by the namespace of its argument, so it stands outside the unnamed one.
// The plus signs make numbers of the channels, which would otherwise be printed as characters.
void PrintTo(Rgba color, std::ostream* out) {
    *out << +color.r << ' ' << +color.g << ' ' << +color.b;
}

namespace {

constexpr Rgba RED = rgb(0xff0000);
constexpr Rgba GREEN = rgb(0x00ff00);
constexpr Rgba BLUE = rgb(0x0000ff);

// The channel that is furthest off decides. Opacity is not compared.
MATCHER_P2(Near, color, tolerance, "") {
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) <=
           tolerance;
}

auto Is(Rgba color) {
    return Near(color, 2);
}

FrameRef frameOf(Bitmap bitmap) {
    return Frame::whole("test", Texture::fromBitmap(std::move(bitmap)));
}

/// The real renderer off screen, stretched by 2 across and 1.5 down, over a white stage.
class RendererTest : public testing::Test {
protected:
    RendererTest() {
        engine.viewport = window.viewport();
        stage.add<Quad>(STAGE, WHITE);
    }

    void draw() { picture = window.capture(engine); }
    // Takes stage coordinates and cuts down to a whole pixel: (139.5, 69.5) reads pixel (279,
    // 104).
    [[nodiscard]] Rgba at(double x, double y) const {
        return picture.at(static_cast<int>(x * 2), static_cast<int>(y * 1.5));
    }

    FakePlatform fake;
    PngJpegCodec codec;
    FreeTypeFont font{fake.resources};
    Platform services{fake.app,     fake.resources, fake.storage, fake.storage,    fake.http,
                      fake.audio,   codec,          font,         fake.identity,   fake.browser,
                      fake.gallery, fake.dialogs,   fake.ads,     fake.offerwalls, fake.push};
    Random random{1};
    Engine engine{services, random, random};
    Sprite& stage = engine.stage;
    Window window{{.size = WindowSize{1600, 720}, .offscreen = true}};
    Bitmap picture;
};

TEST_F(RendererTest, BlendsInOrderWithNoFringeFromClearTexels) {
    // The three clear texels are green underneath. If filtering mixed colours without regard to
    // opacity, that green would show at the edge of the red one.
    Bitmap bitmap(2, 2, {0, 255, 0, 0});
    bitmap.at(0, 0) = RED;
    // Each texel becomes 50 units wide, so x = 150 is halfway between red and clear: half red over
    // white, ff8080.
    stage.addAt<Image>({100, 100}, frameOf(bitmap)).setScale(50);
    stage.add<Quad>(Rect{300, 100, 50, 50}, BLUE);
    // Half of an opacity of 128 is about a quarter. Over blue that gives 40 red and bf blue, and
    // over white ff, bf, bf.
    stage.addAt<Image>({325, 100}, frameOf({50, 50, {255, 0, 0, 128}})).alpha = 0.5;
    draw();

    EXPECT_THAT(at(110, 110), Is(RED));
    EXPECT_THAT(at(110, 190), Is(WHITE));
    EXPECT_THAT(at(150, 110), Near(rgb(0xff8080), 4));
    EXPECT_THAT(at(330, 110), Is(rgb(0x4000bf)));
    EXPECT_THAT(at(360, 110), Is(rgb(0xffbfbf)));
}

TEST_F(RendererTest, AShrunkPictureIsAveragedNotSampled) {
    Bitmap stripes(300, 300, BLACK);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; x += 4)
            stripes.at(x, y) = WHITE;
    // One column in four is white, so the average is 255 / 4, about 0x40. At this scale a screen
    // pixel spans some 4.5 texels, and picking single ones would give black or white.
    stage.add<Image>(frameOf(stripes)).setScale(0.11);
    draw();
    for (int x = 2; x < 30; ++x)
        EXPECT_THAT(at(x, 10), Is(rgb(0x404040)));
}

TEST_F(RendererTest, ClipsAndMasksOnlyTheirOwnChildren) {
    auto& clipped = stage.addAt<Sprite>({100, 50});
    clipped.clipRect = Rect{0, 0, 40, 20};
    clipped.add<Quad>(Rect{-50, -50, 200, 200}, RED);

    Bitmap topOnly(40, 40);
    // Pixels are stored row by row from the top, so this makes the upper 20 of the 40 rows opaque
    // and leaves the rest clear.
    std::fill_n(topOnly.pixels.begin(), 40 * 20, BLACK);
    auto& masked = stage.addAt<Sprite>({300, 300});
    masked.mask = frameOf(topOnly);
    masked.addAt<Image>({-30, -30}, frameOf({100, 100, BLUE}));
    // Comes after the clipped and the masked sprite and outside both areas, so it is missing if
    // either effect outlasts its sprite.
    stage.add<Quad>(Rect{500, 0, 10, 10}, GREEN);
    draw();

    // These points and the outside ones lie within half a unit of the clip's edges, so a clip that
    // is off by a unit fails.
    for (const Point inside : {Point{100, 50}, Point{139.5, 69.5}})
        EXPECT_THAT(at(inside.x, inside.y), Is(RED));
    for (const Point outside : {Point{99.5, 60}, Point{140, 60}, Point{120, 49.5}, Point{120, 70}})
        EXPECT_THAT(at(outside.x, outside.y), Is(WHITE));
    EXPECT_THAT(at(320, 310), Is(BLUE));
    // The picture covers this point and the next. Here the mask is clear, and at x = 290 the mask
    // has not begun.
    EXPECT_THAT(at(320, 330), Is(WHITE));
    EXPECT_THAT(at(290, 310), Is(WHITE));
    EXPECT_THAT(at(505, 5), Is(GREEN));
}

TEST_F(RendererTest, AColourMatrixWorksOnStraightColoursAndKeepsTheOpacity) {
    auto& image = stage.add<Image>(frameOf({20, 20, {255, 0, 0, 128}}));
    // Half-opaque red over white is worked out on the straight colour: inverted it is full cyan,
    // and at half opacity its red is 7f while green and blue stay ff. Without saturation the red
    // becomes a grey of about 76, and 76 / 2 + 127 gives a5. A matrix applied to colours already
    // multiplied by opacity would miss these values.
    const std::pair<ColorMatrix, Rgba> cases[] = {{ColorMatrix::invert(), rgb(0x7fffff)},
                                                  {ColorMatrix::saturation(-1), rgb(0xa5a5a5)},
                                                  {ColorMatrix::brightness(-1), rgb(0x7f7f7f)},
                                                  {ColorMatrix::tint(BLUE, 1), rgb(0x7f7fff)}};
    for (const auto& [matrix, expected] : cases) {
        image.filter = matrix;
        draw();
        EXPECT_THAT(at(10, 10), Is(expected));
    }
}

TEST_F(RendererTest, BlurShadowAndGlow) {
    stage.add<Quad>(Rect{100, 100, 60, 60}, BLACK).filter = Blur{4};
    stage.add<Quad>(Rect{300, 100, 60, 60}, RED).filter = Shadow{{10, 10}, 1, {0, 0, 0, 128}};
    // A shadow around a child that has a glow of its own, so one layer lies within another. The
    // green shadow is cast 100 units below by what the inner layer has produced.
    auto& outer = stage.add<Sprite>();
    outer.filter = Shadow{{0, 100}, 1, GREEN};
    outer.add<Quad>(Rect{500, 100, 60, 60}, RED).filter = Shadow{{}, 4, BLUE};
    draw();

    // One deviation from an edge, a Gaussian has let 16 % through.
    EXPECT_THAT(at(130, 130), Is(BLACK));
    // The edge is at 160 and the deviation is 4, so 16 % of black leaves 84 % of 255, about d7.
    // The next check goes up from the top edge, where the screen is stretched differently, and
    // expects the same.
    EXPECT_THAT(at(164, 130), Near(rgb(0xd7d7d7), 8));
    EXPECT_THAT(at(130, 95.8), Near(rgb(0xd7d7d7), 8));
    EXPECT_THAT(at(180, 130), Is(WHITE));

    EXPECT_THAT(at(355, 155), Is(RED));
    // The shadow reaches from 310 to 370, so this point has the half-opaque black alone. At x =
    // 305 the shadow has not begun.
    EXPECT_THAT(at(365, 165), Is(rgb(0x7f7f7f)));
    EXPECT_THAT(at(305, 165), Is(WHITE));

    EXPECT_THAT(at(501, 130), Is(RED));
    // One deviation outside the red, 16 % of blue takes red and green down to d7 and leaves blue
    // full.
    EXPECT_THAT(at(564, 130), Near(rgb(0xd7d7ff), 8));
    EXPECT_THAT(at(530, 230), Is(GREEN));
}

TEST_F(RendererTest, TextLiesWhereItIsLaidOutAndIsAsSharpAsTheScreen) {
    const auto& field =
        stage.addAt<TextField>({100, 100}, 400, 60, TextStyle{.size = 21.5, .color = BLUE}, "동물원 Hill");
    draw();

    Rect ink;
    int solid = 0, touched = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (const int red = picture.at(x, y).r; red < 250) {
                // Turns the pixel back into stage units and then into the field's own coordinates,
                // in which textBounds is given.
                ink = ink.united({x / 2.0 - 100, y / 1.5 - 100, 0.5, 0.5});
                ++touched;
                solid += red < 30;
            }
    EXPECT_NEAR(ink.x, field.textBounds().x, 2.5);
    EXPECT_NEAR(ink.right(), field.textBounds().right(), 2.5);
    // The field is 60 high, so centred text has its middle at 30.
    EXPECT_NEAR(ink.centre().y, 30, 1.5);
    // Text rendered small and then enlarged would consist mostly of half-covered pixels.
    EXPECT_GT(solid, touched * 0.3);
    // Characters that the font lacks would all be drawn as the same sign.
    EXPECT_NE(font.render("동", 20, false).pixels, font.render("물", 20, false).pixels);
}

TEST_F(RendererTest, DrawsTheSameAfterALostContext) {
    stage.addAt<Image>({10, 10}, frameOf({30, 30, RED})).filter = DEFAULT_GLOW;
    stage.add<TextField>(200, 100, TextStyle{}, "Pimsy");
    draw();
    const Bitmap before = picture;
    window.replaceContext();
    draw();
    // Two equally blank pictures would pass the comparison below, so the content is checked as
    // well.
    EXPECT_THAT(at(20, 20), Is(RED));
    EXPECT_TRUE(picture.pixels == before.pixels);
}

TEST_F(RendererTest, ABackdropOnATextureOfItsOwnLooksAsItDoesOnTheWholePage) {
    const std::string_view png = fake.resources.read("game2.png");
    const std::string_view xml = fake.resources.read("game2.xml");
    const TextureAtlas whole(Texture::fromEmbeddedPng(png), xml);
    const TextureAtlas apart(TextureAtlas::Backdrops{png}, xml);
    // The fractions put the edges between pixels, and the two scales try the backdrop both near
    // full size and much reduced.
    auto& floor = stage.addAt<Image>({20.3, 50.3});
    for (const double scale : {0.9, 0.15}) {
        floor.setScale(scale);
        floor.setPicture(whole.frame("gameBg30000"));
        // Kept apart from picture, which the draw below overwrites.
        const Bitmap expected = window.capture(engine);
        floor.setPicture(apart.frame("gameBg30000"));
        draw();
        EXPECT_TRUE(std::ranges::equal(picture.pixels, expected.pixels, [](Rgba a, Rgba b) {
            return std::abs(a.g - b.g) < 4;
        })) << scale;
    }
}

TEST_F(RendererTest, PassingTexturesMakeRoomForEachOtherButStayWhileOnShow) {
    std::array<int, 3> loads{};
    for (int& count : loads) {
        // Each call is one load, so the count rises again only if the texture was dropped in
        // between.
        const auto source = [&count] { return ++count, Bitmap(2048, 1536, GREEN); };
        stage.add<Image>(Frame::whole(
            "large", std::make_shared<Texture>(2048, 1536, false, source, Texture::Stay::Passing)));
    }
    const auto runFrames = [this] {
        for (int frame = 0; frame < 2; ++frame) {
            draw();
            window.upkeep();
        }
    };
    runFrames();
    EXPECT_THAT(loads, testing::ElementsAre(1, 1, 1));

    for (const bool shown : {false, true}) {
        // Child 0 is the white stage, so these are the first two pictures. The third stays on show
        // throughout.
        stage.children()[1]->visible = stage.children()[2]->visible = shown;
        runFrames();
    }
    // Of the two that were hidden only the first had to go, and it was loaded again on its return.
    EXPECT_THAT(loads, testing::ElementsAre(2, 1, 1));

    // A picture that stands still is not drawn again, and meanwhile what is on it does not grow old.
    for (int frame = 0; frame < 10; ++frame) {
        window.show(engine);
        window.upkeep();
    }
    // Changes the picture so that it is drawn again. A texture dropped while the picture stood
    // still would now be loaded a second time.
    stage.add<Quad>(Rect{0, 0, 10, 10}, BLUE);
    window.show(engine);
    EXPECT_THAT(loads, testing::ElementsAre(2, 1, 1));
}

TEST_F(RendererTest, OnlyAnOpaquePictureAllOverTheStageSparesWhatLiesUnderIt) {
    // It is clear, and only claims to be opaque, so that the white stage shows whenever it is drawn.
    Frame claim = *frameOf({800, 480});
    claim.opaque = true;
    // Black means that the white stage was skipped. Each further case breaks one condition for
    // that: full opacity, exact position, no clip that cuts into the stage, no rotation.
    const std::pair<Rgba, std::function<void(Sprite&)>> cases[] = {
        {BLACK, [](Sprite&) {}},
        {WHITE, [](Sprite& page) { page.alpha = 0.9; }},
        {WHITE, [](Sprite& page) { page.x = 1; }},
        {WHITE,
         [](Sprite& page) {
             page.clipRect = Rect{0, 0, 400, 480};
         }},
        {WHITE, [](Sprite& page) { page.centrePivot(), page.moveTo(STAGE.centre()), page.rotation = 0.3; }},
    };
    for (const auto& [expected, arrange] : cases) {
        auto& page = stage.add<Sprite>();
        page.add<Image>(std::make_shared<Frame>(claim));
        arrange(page);
        draw();
        EXPECT_THAT(at(100, 100), Is(expected));
        // Destroys the page, so the next case starts from the bare stage.
        stage.removeChild(page);
    }
}

TEST_F(RendererTest, AnExpectedTextureIsDecodedOnceAndElsewhereHoweverEarlyItIsDrawn) {
    // With no frame ahead the texture may be drawn while it is still being decoded; with six there
    // is time to finish.
    for (const int framesAhead : {0, 1, 2, 6}) {
        std::atomic<int> decodings = 0;
        std::atomic<bool> onThisThread = false;
        const auto texture =
            std::make_shared<Texture>(2048, 2048, true, [&, here = std::this_thread::get_id()] {
                onThisThread = here == std::this_thread::get_id();
                // Counted before the bitmap is made, so the wait below ends once decoding has
                // begun, not once it is done. The counters are atomic because another thread
                // writes them.
                ++decodings;
                return Bitmap(2048, 2048, GREEN);
            });
        window.loadAhead(texture);
        window.upkeep();
        ASSERT_TRUE(eventually([&] { return decodings > 0; }));
        for (int frame = 0; frame < framesAhead; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
            window.upkeep();
        }
        auto& image = stage.add<Image>(Frame::whole("large", texture));
        image.stretchTo(400, 400);
        draw();
        stage.removeChild(image);

        // The far corner of the picture shows that the texture was there in full.
        EXPECT_THAT(at(399, 399), Is(GREEN));
        EXPECT_EQ(decodings, 1);
        EXPECT_FALSE(onThisThread);
    }
}

} // namespace
} // namespace pimsy
