/*
 * Bakes small SVG sources into texture atlases and checks the files that come out, then tests the
 * packer on bitmaps in memory. A typical test writes its sources, bakes, and reads a picture back
 * through frame(), which joins an atlas entry with the decoded page it lies on. Positions are
 * compared in drawing units and turned into texels with DENSITY. Sources must be written before
 * bake(), and frame() sees what the latest bake left. Tests of faults look at the error text
 * instead.
 */
#include "BakeFixture.h"

#include "bake/pictures/Packer.h"

#include <fmt/core.h>

namespace pimsy::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// A picture as its atlas describes it: texel is where the top left corner of the ink lies on the
// page, while ink and box are in drawing units about the frame's origin.
struct BakedFrame {
    Point texel;
    Rect ink;
    Rect box;
    Bitmap atlas;
    bool opaque;

    // Measures from the ink's corner. With ink at (-2, 0), the point (-1, 1) is one unit right and
    // one down, so it is read DENSITY texels right of and below texel.
    [[nodiscard]] Rgba colourAt(Point point) const {
        const Point place = texel + (point - Point{ink.x, ink.y}) * DENSITY;
        return ink.contains(point) ? atlas.at(int(place.x), int(place.y)) : Rgba{};
    }
};

class Atlas : public BakeFixture {
protected:
    BakedFrame frame(const char* name, const std::string& atlas = "game1") {
        pugi::xml_document xml;
        xml.load_file((output / (atlas + ".xml")).c_str());
        const auto entry = xml.child("TextureAtlas").find_child_by_attribute("name", name);
        // Not fatal: a missing entry reads as zeros and false below, and the test goes on with an
        // empty frame.
        EXPECT_TRUE(entry) << name;
        const char* page = entry.attribute("overflow") ? "-overflow.png" : ".png";
        const auto at = [&](const char* attribute) { return entry.attribute(attribute).as_double(); };
        return {{at("x"), at("y")},
                {at("inkX"), at("inkY"), at("width") / DENSITY, at("height") / DENSITY},
                {at("boxX"), at("boxY"), at("boxWidth"), at("boxHeight")},
                decodePng(readFile(output / (atlas + page))),
                entry.attribute("opaque").as_bool()};
    }
};

TEST_F(Atlas, PicturesThatOutgrowOneTextureOverflowIntoASecond) {
    writeSvg("a.svg", R"(<rect data-frame="a0000" width="1900" height="1100" fill="red"/>
        <rect data-frame="a0001" width="1800" height="1000" fill="blue"/>)");
    bake();
    // Points ten units short of the far corner show that the pictures arrive uncut, on whichever
    // page they were put.
    EXPECT_EQ(frame("a0000").colourAt({1890, 1090}), RED);
    EXPECT_EQ(frame("a0001").colourAt({1790, 990}), BLUE);
}

TEST_F(Atlas, MarksAsOpaqueOnlyWhatHasNoHole) {
    // The inner square runs against the direction of the outer one, so the nonzero fill rule
    // leaves a hole of one by one at (4, 4).
    writeSvg("a.svg", R"(<rect data-frame="a0000" width="9" height="9" fill="red"/>
        <path data-frame="a0001" d="M0 0h9v9H0zM4 4v1h1V4z" fill="red"/>)");
    bake();
    EXPECT_TRUE(frame("a0000").opaque);
    EXPECT_FALSE(frame("a0001").opaque);
}

TEST_F(Atlas, KeepsInkAndBoxAboutTheFramesOwnOrigin) {
    // The scale and opacity around the frames and the translation on a0000 itself must drop out,
    // while the red fill is inherited. The first path then covers (-3, -8) to (7, -2), whatever
    // its data-box says.
    writeSvg("a.svg", R"svg(<g fill="red" transform="scale(3)" opacity="0.5" data-atlas="game1 commons">
        <g data-frame="a0000" data-box="0 0 2 2.5" transform="translate(90 70)"><path d="M-3-8h10v6h-10z"/></g>
        <g data-frame="a0001"><path d="M20 30h10v6h-10z"/></g>
        <g data-frame="a0002" data-box="0 0 5 5"/></g>)svg");
    bake();

    for (const char* atlas : {"game1", "commons"}) {
        const BakedFrame boxed = frame("a0000", atlas);
        EXPECT_EQ(boxed.ink, (Rect{-3, -8, 10, 6}));
        EXPECT_EQ(boxed.box, (Rect{0, 0, 2, 2.5}));
        EXPECT_EQ(boxed.colourAt({-3, -8}), RED);
    }
    EXPECT_EQ(frame("a0001").box, (Rect{20, 30, 10, 6}));
    EXPECT_EQ(frame("a0001").texel, frame("a0000").texel) << "equal pictures are stored once";
    // A data-box makes a frame with nothing drawn in it acceptable; without one it is the "blank"
    // fault tested further down.
    EXPECT_TRUE(frame("a0002").ink.empty());

    const Bitmap logo = decodePng(readFile(output / "logo.png"));
    // The fixture's logo has a box of 6 by 4 that starts at (-2, -1), so this is two texels to the
    // unit. Its square lies two units right and one down in the box, hence at texel (4, 2).
    ASSERT_EQ(std::pair(logo.width, logo.height), std::pair(12, 8));
    EXPECT_EQ(logo.at(4, 2), RED);
    EXPECT_EQ(logo.at(3, 2), (Rgba{255, 0, 0, 0})) << "colour bleeds into the clear texels";
}

// A used shape takes inherited fill and variables from where it is used, not from the lime group
// it is drawn in. A url(#paint) belongs to the file that writes it: the kit's own gradient is blue
// unless --tint is set, while the one handed over in --fur is the red one of zoo/a.svg.
TEST_F(Atlas, ResolvesSharedShapesAcrossFiles) {
    writeSvg("kit/shapes.svg", R"svg(<g fill="lime" style="--fur:lime">
        <rect id="plain" width="4" height="4" transform="translate(10)"/>
        <rect id="furry" width="4" height="4" style="fill:var(--fur, var(--skin, blue))"/>
        <rect id="painted" width="4" height="4" fill="url(#paint)"/>
        <rect id="framed" data-frame="kit0000" width="4" height="4" transform="translate(50)"/></g>
        <linearGradient id="paint"><stop style="stop-color:var(--tint, blue)"/></linearGradient>)svg");
    writeSvg("zoo/a.svg", R"svg(<linearGradient id="paint"><stop stop-color="red"/></linearGradient>
        <clipPath id="clip"><use href="../kit/shapes.svg#plain" x="1"/></clipPath>
        <g data-frame="a0000" fill="red">
          <use href="../kit/shapes.svg#plain" y="10"/>
          <use href="../kit/shapes.svg#furry" y="20"/>
          <use href="../kit/shapes.svg#furry" y="30" style="--fur:red"/>
          <use href="../kit/shapes.svg#furry" y="40" style="--fur:url(#paint)"/>
          <use href="../kit/shapes.svg#painted" y="50"/>
          <use href="../kit/shapes.svg#painted" y="60" style="--tint:red"/>
          <use href="../kit/shapes.svg#framed" y="70"/>
          <rect width="40" height="4" clip-path="url(#clip)"/></g>)svg");
    bake();

    const BakedFrame baked = frame("a0000");
    // The uses follow by their y, then two points of the clipped bar. The plain shape keeps its
    // translation and starts at x 10, but framed loses its 50 because it is a frame. The clip adds
    // 1 and spans 11 to 15, so 14 is inside and 5 is not.
    const std::pair<Point, Rgba> expected[] = {{{11, 11}, RED}, {{1, 21}, BLUE}, {{1, 31}, RED},
                                               {{1, 41}, RED},  {{1, 51}, BLUE}, {{1, 61}, RED},
                                               {{1, 71}, RED},  {{14, 1}, RED},  {{5, 1}, {}}};
    for (const auto& [point, colour] : expected)
        EXPECT_EQ(baked.colourAt(point), colour) << point.x << ", " << point.y;
}

TEST_F(Atlas, NeverCutsAWideBlur) {
    // The filter region is measured in sizes of the rectangle, so -9 reaches 540 units to the left
    // and leaves the blur room. Ink beyond -40 means that at least two standard deviations of 20
    // survive.
    writeSvg("a.svg", R"svg(<filter id="blur" x="-9" y="-9" width="19" height="19">
        <feGaussianBlur stdDeviation="20"/></filter>
        <rect data-frame="glow0000" width="60" height="60" filter="url(#blur)"/>)svg");
    bake();
    EXPECT_LT(frame("glow0000").ink.x, -40);
}

TEST_F(Atlas, RewritesOnlyWhatHasChanged) {
    const auto draw = [&](const char* colour) {
        writeSvg("kit.svg", fmt::format(R"(<rect id="dot" width="4" height="4" fill="{}"/>)", colour));
    };
    writeSvg("a.svg", R"(<use data-frame="a0000" href="kit.svg#dot" x="-2"/>)");
    draw("red");
    bake();
    const std::size_t cached = findFiles(root / "cache", "").size();
    // A whole hour back, so that a rewrite shows even where file times are coarse.
    const auto longAgo = last_write_time(output / "game1.png") - std::chrono::hours(1);
    for (const Path& file : findFiles(output, ""))
        last_write_time(file, longAgo);

    // The change comes through the file that a.svg refers to. The dot keeps its size and place, so
    // game1.xml would come out the same and must be left alone.
    draw("blue");
    bake();
    auto rewritten = findFiles(output, "");
    std::erase_if(rewritten, [&](const Path& file) { return last_write_time(file) == longAgo; });
    EXPECT_THAT(rewritten, ElementsAre(output / "game1.png"));
    EXPECT_EQ(frame("a0000").colourAt({-1, 1}), BLUE);
    EXPECT_EQ(findFiles(root / "cache", "").size(), cached) << "the red pictures are dropped";

    bake();
    EXPECT_EQ(frame("a0000").ink, (Rect{-2, 0, 4, 4})) << "a cached picture keeps its place";
}

TEST_F(Atlas, FramesThatAreNotDrawnFailTheBake) {
    // The table asks for fog0000 and fog0001 in game1 and for gap0000 in commons. Both drawings go
    // to game1, so commons lacks its gap, and the drawn gap0001 calls for a gap0000 before it in
    // game1 as well.
    write("frames.tsv", "atlas\tclip\tframes\tshows\ngame1\tfog\t2\tDust\ncommons\tgap\t1\tOther atlas\n");
    writeSvg("a.svg",
             R"(<g data-frame="fog0000" data-box="0 0 1 1"/><g data-frame="gap0001" data-box="0 0 1 1"/>)");
    EXPECT_THAT(namedAsMissing(), ElementsAre("commons gap0000", "game1 fog0001", "game1 gap0000"));
    EXPECT_FALSE(exists(output / "game1.xml"));
}

TEST_F(Atlas, NamesTheFileAndLineOfAFault) {
    const std::pair<const char*, const char*> faults[] = {
        {R"(<g></svg>)", "broken XML"},
        {R"(<use id="x" data-frame="a0000" href="#gone"/>)", "(#x): there is no #gone"},
        {R"(<use data-frame="a0000" href="gone.svg#x"/>)", "gone.svg"},
        {R"(<g id="x" data-frame="a0000"><use href="#x"/></g>)", "refers to itself"},
        {R"svg(<g data-frame="a0000" style="fill:var(--fur)"/>)svg", "--fur is not set"},
        {R"svg(<g data-frame="a0000" fill="url(#gone)"/>)svg", "#gone"},
        {R"(<g id="x"/><g id="x"/>)", "already used"},
        {R"(<g data-frame="a000"/>)", "four digits"},
        {R"(<g data-frame="a0000" data-atlas="game3"/>)", "game3"},
        {R"(<g data-frame="a0000" data-box="0 0 5"/>)", "data-box must be"},
        {R"(<g data-frame="a0000"/>)", "blank"},
        {R"(<g data-frame="a0000"/><g data-frame="a0000"/>)", "already drawn"}};
    for (const auto& [content, message] : faults) {
        writeSvg("bad.svg", std::string("\n\n") + content);
        EXPECT_THAT(bakeError(), AllOf(HasSubstr("bad.svg:3"), HasSubstr(message)));
    }
}

// A texel of the second mip level covers 4 by 4 of the full texture, so the four texels around a
// picture must hold nothing foreign: its own colour if it is opaque, clear ones otherwise.
TEST(Packer, KeepsPicturesWholeAndApartAtTheSecondMipLevel) {
    std::vector<Picture> pictures;
    // Gives even widths from 2 to 46 and even heights from 2 to 38, such as 16 by 24 for i = 1.
    // The red value i tells the pictures apart, and those with an odd i are opaque.
    for (std::uint8_t i = 1; i <= 60; ++i)
        pictures.push_back(
            {Bitmap(2 + i * 14 % 46, 2 + i * 22 % 38, {i, 0, 0, std::uint8_t(i % 2 ? 255 : 128)})});
    const auto [texture, regions] = pack(pictures, "test");

    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto [left, top, width, height] = regions[i];
        const Rgba own = pictures[i].bitmap.at(0, 0);
        ASSERT_EQ(width * height, std::ssize(pictures[i].bitmap.pixels));
        for (int y = top - 4; y < top + height + 4; ++y)
            for (int x = left - 4; x < left + width + 4; ++x) {
                const bool inside = x >= left && x < left + width && y >= top && y < top + height;
                const bool repeatsItsEdge = own.a == 255;
                ASSERT_TRUE(inside || repeatsItsEdge ? texture.at(x, y) == own : texture.at(x, y).a == 0)
                    << i;
            }
    }
}

TEST(Packer, RefusesWhatDoesNotFit) {
    // Exactly as wide as a texture may be, and still refused, since a picture needs room beyond
    // its own width.
    const Picture wide{Bitmap(MAX_TEXTURE_SIDE, 2, WHITE)};
    EXPECT_THAT([&] { return pack({&wide, 1}, "game9"); }, testing::ThrowsMessage<Error>(HasSubstr("game9")));
}

} // namespace
} // namespace pimsy::bake
