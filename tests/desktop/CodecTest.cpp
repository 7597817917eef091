/*
 * Encodes a small gradient and decodes it again, whole or in part, then feeds the decoder damaged
 * and oversized pictures. PNG must return the exact pixels, JPEG nearly the same ones, and bad
 * input must give no bitmap at all.
 */
#include "desktop/graphics/PngJpegCodec.h"

#include <gtest/gtest.h>

namespace pimsy {
namespace {

const PngJpegCodec codec;

// The largest values are 74 * 3 = 222 and 39 * 5 = 195, so no channel spills into its neighbour.
// The colour tells the place: (60, 10) has red 180 and green 50.
Bitmap gradient() {
    Bitmap bitmap(75, 40);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.at(x, y) = rgb(x * 3 << 16 | y * 5 << 8 | 40);
    return bitmap;
}

TEST(CodecTest, PicturesComeBackAsTheyWereWritten) {
    Bitmap original = gradient();
    const Bitmap lossy = codec.decode(codec.encodeJpeg(original, 90)).value();
    ASSERT_EQ(std::pair(lossy.width, lossy.height), std::pair(75, 40));
    EXPECT_NEAR(lossy.at(60, 10).r, 180, 5);
    EXPECT_NEAR(lossy.at(60, 10).g, 50, 5);
    EXPECT_EQ(lossy.at(60, 10).a, 255);

    // A single translucent pixel shows that PNG keeps alpha too.
    original.at(3, 4).a = 77;
    EXPECT_EQ(codec.decode(codec.encodePng(original)).value().pixels, original.pixels);
}

TEST(CodecTest, DecodesAPartThatLiesWithinThePicture) {
    const std::string png = codec.encodePng(gradient());
    // The part ends exactly on the right and bottom edges, as 70 + 5 = 75 and 30 + 10 = 40. One
    // step further in either direction must be refused below.
    const Bitmap corner = codec.decodePart(png, {70, 30, 5, 10}).value();
    EXPECT_EQ(corner.at(0, 0), gradient().at(70, 30));
    EXPECT_EQ(corner.at(4, 9), gradient().at(74, 39));

    for (const Rect outside : {Rect{71, 30, 5, 10}, Rect{70, 31, 5, 10}, Rect{-1, 0, 5, 10}})
        EXPECT_FALSE(codec.decodePart(png, outside));
    EXPECT_FALSE(codec.decodePart(png.substr(0, png.size() / 2), {70, 30, 5, 10}));
}

TEST(CodecTest, RefusesWhatIsBrokenOrTooLarge) {
    const std::string png = codec.encodePng(gradient());
    const std::string jpeg = codec.encodeJpeg(gradient(), 90);
    std::string hugeJpeg = jpeg;
    // In a JPEG frame header the height and width follow the marker, a length of two bytes and one
    // byte of precision, hence 5. The bytes 30 01 are 12289, so the header claims a huge picture
    // over a small one's data.
    hugeJpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\x30\x01\x30\x01");

    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"a page", "<html>Not found</html>"},
        {"half a PNG", png.substr(0, png.size() / 2)},
        {"a JPEG cut short", jpeg.substr(0, jpeg.size() - 40)},
        {"a JPEG of 12289 x 12289", hugeJpeg},
        {"too long a PNG", codec.encodePng(Bitmap(PngJpegCodec::LONGEST_SIDE + 1, 1))},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(codec.decode(bytes)) << what;
}

} // namespace
} // namespace pimsy
