/*
 * Checks that textures and the atlas are cached, and that writing the scale factor makes the next
 * request build a new texture.
 */
#include "game/assets/Assets.h"
#include "support/GameTest.h"

namespace pimsy {
namespace {

using AssetsTest = GameTest;

TEST_F(AssetsTest, ATextureIsMadeOnceUntilTheScaleFactorIsWritten) {
    const TextureRef first = Assets::getTexture("TextureData");
    EXPECT_EQ(Assets::getTexture("TextureData"), first);
    EXPECT_EQ(&Assets::getAtlas(), &Assets::getAtlas());

    // The factor is rounded: 1.4 reads as 1 and 1.5 as 2.
    for (const auto& [written, read] : {std::pair{1.4, 1}, {1.5, 2}}) {
        Assets::setContentScaleFactor(written);
        EXPECT_EQ(Assets::contentScaleFactor(), read);
    }
    EXPECT_NE(Assets::getTexture("TextureData"), first);
}

} // namespace
} // namespace pimsy
