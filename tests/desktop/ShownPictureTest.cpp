/*
 * Checks the memory of what a window last drew, by which a repeated picture can be told from a new
 * one. A list is noted together with its viewport, and then copies that differ from it in one
 * respect must each be told apart. The last test watches how long the noted textures are kept
 * alive.
 */
#include "desktop/graphics/ShownPicture.h"

#include <gtest/gtest.h>

#include <functional>

namespace pimsy {
namespace {

constexpr Point VIEWPORT{1600, 960};

TextureRef plainTexture() {
    return Texture::fromBitmap(Bitmap(4, 4, WHITE));
}

/// A textured quad within a clip, since a mask comes only with one, and then one of plain colour on a blurred
/// layer.
struct Picture {
    // Declared before the list, whose first batch takes a plain pointer to it. The list does not
    // keep the texture alive by itself.
    TextureRef texture = plainTexture();
    // Four vertices make a quad. The first batch draws quad 0, and the one between BeginLayer and
    // EndLayer draws quad 1.
    DrawList list{.vertices = {{0, 0, 0, 0, WHITE},
                               {10, 0, 1, 0, WHITE},
                               {0, 10, 0, 1, WHITE},
                               {10, 10, 1, 1, WHITE},
                               {20, 0, 0, 0, WHITE},
                               {30, 0, 1, 0, WHITE},
                               {20, 10, 0, 1, WHITE},
                               {30, 10, 1, 1, WHITE}},
                  .commands = {Batch{texture.get(), {.clip = Rect{0, 0, 10, 10}}, 0, 1, 1}, BeginLayer{},
                               Batch{nullptr, {}, 1, 1}, EndLayer{Blur{2}, std::nullopt}}};

    // Valid only while the textured batch is the first command; a command of another kind there
    // makes std::get throw.
    Batch& batch() { return std::get<Batch>(list.commands[0]); }
};

struct Variation {
    const char* name;
    std::function<void(Picture&, Point& viewport)> make;
};

// Each entry changes one thing in its copy, so a comparison that leaves out a field fails under
// that entry's name.
const Variation VARIATIONS[] = {
    {"a corner moved", [](Picture& picture, Point&) { picture.list.vertices[5].x += 0.5F; }},
    {"a colour", [](Picture& picture, Point&) { picture.list.vertices[0].color.g = 254; }},
    {"a texel", [](Picture& picture, Point&) { picture.list.vertices[3].u = 0.5F; }},
    {"another texture",
     [](Picture& picture, Point&) {
         // The new texture has the same pixels, so only its identity differs. The old one is still
         // held by the unchanged picture, so the new one cannot get its address.
         picture.texture = plainTexture();
         picture.batch().texture = picture.texture.get();
     }},
    {"a quad more", [](Picture& picture, Point&) { picture.batch().quadCount = 2; }},
    {"a clip",
     [](Picture& picture, Point&) {
         picture.batch().effects.clip = Rect{0, 0, 5, 5};
     }},
    {"a mask",
     [](Picture& picture, Point&) {
         picture.batch().effects.mask = Mask{picture.texture.get(), {}};
     }},
    {"colours", [](Picture& picture, Point&) { picture.batch().effects.colors = ColorMatrix::invert(); }},
    {"a finer level", [](Picture& picture, Point&) { picture.batch().reduction = 2; }},
    {"a wider blur",
     [](Picture& picture, Point&) {
         picture.list.commands[3] = EndLayer{Blur{3}, std::nullopt};
     }},
    {"a shadow",
     [](Picture& picture, Point&) {
         picture.list.commands[3] = EndLayer{DEFAULT_GLOW, std::nullopt};
     }},
    {"no layer",
     [](Picture& picture, Point&) {
         // Takes away EndLayer at the end and then BeginLayer at index 1, so the commands stay
         // balanced and both quads are still drawn.
         picture.list.commands.pop_back();
         picture.list.commands.erase(picture.list.commands.begin() + 1);
     }},
    {"another size", [](Picture&, Point& viewport) { viewport.y -= 1; }},
};

TEST(ShownPicture, IsShowingTheSameListAtTheSameSizeAndNothingElse) {
    Picture shown;
    ShownPicture window;
    // Before anything is noted, no list counts as shown.
    EXPECT_FALSE(window.isShowing(shown.list, VIEWPORT));
    window.note(shown.list, VIEWPORT);
    EXPECT_TRUE(window.isShowing(shown.list, VIEWPORT));

    for (const auto& [name, make] : VARIATIONS) {
        // The copy's batch still points at the texture of the original, so without a variation it
        // would count as the same picture.
        Picture changed = shown;
        Point viewport = VIEWPORT;
        make(changed, viewport);
        EXPECT_FALSE(window.isShowing(changed.list, viewport)) << name;
    }

    window.forget();
    EXPECT_FALSE(window.isShowing(shown.list, VIEWPORT));
}

// Were a texture to go while it is on show, the next at its address would pass for it.
TEST(ShownPicture, HoldsTheTexturesOnShowUntilTheyAreReplaced) {
    ShownPicture window;
    Picture shown;
    // A texture apart from the batch's own, so that holding just one of the two is noticed.
    TextureRef maskTexture = plainTexture();
    shown.batch().effects.mask = Mask{maskTexture.get(), {}};
    // Weak pointers tell whether a texture still exists without keeping it alive.
    const std::weak_ptr<const Texture> picture = shown.texture;
    const std::weak_ptr<const Texture> mask = maskTexture;
    window.note(shown.list, VIEWPORT);
    // With the test's own references gone, only the window can keep the two textures alive.
    shown.texture.reset();
    maskTexture.reset();
    EXPECT_FALSE(picture.expired());
    EXPECT_FALSE(mask.expired());

    // Noting another picture must release both textures of the one before.
    window.note(Picture().list, VIEWPORT);
    EXPECT_TRUE(picture.expired());
    EXPECT_TRUE(mask.expired());
}

} // namespace
} // namespace pimsy
