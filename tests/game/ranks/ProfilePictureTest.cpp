/*
 * Checks where a profile picture is stored and how a chosen picture is cropped to the 75 by 75
 * pixels that are uploaded. Both functions are called directly with made-up input, without any
 * popup.
 */
#include "game/util/ProfilePicture.h"

#include "support/GameTest.h"

namespace pimsy {
namespace {

using ProfilePictureTest = GameTest;

constexpr Rgba RED = rgb(0xff0000);

// Fewer than seven digits give folder 0. The digits are read as a number, so 045 becomes 45.
TEST_F(ProfilePictureTest, TheFolderIsTheSeventhToNinthDigit) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "0"}, {"123456", "0"}, {"1234567", "7"}, {"1234567890", "789"}, {"1234560459", "45"}};
    for (const auto& [custno, folder] : cases)
        EXPECT_EQ(profilePictureAddress(custno),
                  "http://game/fileupload/android/zoo/" + folder + "/" + custno + ".profile_img");
}

TEST_F(ProfilePictureTest, TheCropIsTheMiddleOfThePictureAtAShortSideOf100) {
    // The canvas of the last two would hold ten thousand million pixels.
    const std::pair<int, int> sizes[] = {{640, 480}, {200, 100},   {50, 80},
                                         {300, 300}, {1000000, 1}, {1, 1000000}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        // Red reaches a quarter of the short side from the middle: 25 pixels of the result.
        const double reach = std::max(std::min(width, height) / 4.0, 1.0);
        Bitmap picture(width, height, BLACK);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (std::abs(x + 0.5 - width / 2.0) < reach && std::abs(y + 0.5 - height / 2.0) < reach)
                    picture.at(x, y) = RED;

        // The crop's middle is at 37.5, so the red square spans 12.5 to 62.5: 15 and 60 lie inside
        // it, 10 and 65 outside.
        const Bitmap cropped = cropProfilePicture(picture);
        ASSERT_EQ(cropped.pixels.size(), 75U * 75U);
        EXPECT_EQ(cropped.at(15, 15), RED);
        EXPECT_EQ(cropped.at(60, 60), RED);
        // With a short side of one pixel, two red pixels grow to 200 and fill the whole crop,
        // leaving no black to look for.
        if (reach > 1) {
            for (const auto& [x, y] : {std::pair{10, 37}, {65, 37}, {37, 10}, {37, 65}})
                EXPECT_EQ(cropped.at(x, y), BLACK);
        }
    }
}

TEST_F(ProfilePictureTest, ItIsSmoothedAndWhiteWhereItWasTransparent) {
    Bitmap stripes(400, 400);
    for (int y = 0; y < stripes.height; ++y)
        for (int x = 0; x < stripes.width; x += 2)
            stripes.at(x, y) = RED;
    // Four source columns fall on one result column, two red and two transparent. Over white,
    // green averages 0 and 255 while red stays full.
    const Rgba mixed = cropProfilePicture(stripes).at(20, 20);
    EXPECT_EQ(mixed.r, 255);
    EXPECT_NEAR(mixed.g, 128, 1);
    EXPECT_EQ(mixed.a, 255);
}

} // namespace
} // namespace pimsy
