/*
 * Parses command lines and checks the defaults taken from the environment, how the two hosts
 * depend on each other and which values are refused.
 */
#include "desktop/Options.h"
#include "support/RealTime.h"

#include <gmock/gmock.h>

namespace pimsy {
namespace {

using testing::FieldsAre;

Options parse(std::vector<const char*> arguments) {
    // The parser expects the program's name in front, as in argv.
    arguments.insert(arguments.begin(), "pimsyland");
    return parseOptions("pimsyland", "", arguments).value();
}

TEST(OptionsTest, TheDefaultsComeFromTheSystem) {
    // LC_ALL and LC_MESSAGES outrank LANG, so both are emptied lest the settings of the machine
    // decide the result.
    const Variable all("LC_ALL", ""), messages("LC_MESSAGES", ""), language("LANG", "ko_KR.UTF-8");
    const Variable home("HOME", "/home/pimsy"), data("XDG_DATA_HOME", "");
    EXPECT_EQ(parse({}).locale, "ko-KR");
    EXPECT_EQ(parse({}).dataDir, "/home/pimsy/.local/share/pimsyland");
    // With no seed given, each parse draws a new one.
    EXPECT_NE(parse({}).seed, parse({}).seed);

    // LC_ALL now wins over LANG, and its suffix after the @ is dropped.
    const Variable english("LC_ALL", "en_GB@euro"), moved("XDG_DATA_HOME", "/data");
    EXPECT_EQ(parse({}).locale, "en-GB");
    EXPECT_EQ(parse({}).serverDir(), "/data/pimsyland/server");
}

TEST(OptionsTest, ThePortalFollowsTheGameHost) {
    EXPECT_THAT(parse({}).hosts("local"), FieldsAre("local", "local"));
    // The closing slash goes, and the portal takes over the same address.
    EXPECT_THAT(parse({"--game-host", "https://a/zoo/"}).hosts("local"),
                FieldsAre("https://a/zoo", "https://a/zoo"));
    // A portal host of its own leaves the game on the default.
    EXPECT_THAT(parse({"--portal-host", "http://b:81"}).hosts("local"), FieldsAre("local", "http://b:81"));
}

TEST(OptionsTest, ABadValueIsRefusedByItsOptionsName) {
    // The last two cases are an option without its value and an option that does not exist. The
    // message must contain the first argument of the case.
    const std::vector<const char*> cases[] = {{"--size", "800"},
                                              {"--size", "0x0"},
                                              {"--size", "800x480x2"},
                                              {"--size", "99999x480"},
                                              {"--seed", "-1"},
                                              {"--seed", "1e99"},
                                              {"--game-host", "ftp://a"},
                                              {"--game-host", "a.com"},
                                              {"--data-dir", ""},
                                              {"--portal-host", "http://"},
                                              {"--locale"},
                                              {"--colour"}};
    for (const auto& arguments : cases)
        EXPECT_THAT([&] { parse(arguments); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(arguments[0])));
}

} // namespace
} // namespace pimsy
