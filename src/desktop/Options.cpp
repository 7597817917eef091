/*
 * Turns the command line into `Options`. The system's locale and a fresh seed go in first, the
 * parser's callbacks overwrite the fields whose options were given, and the default data folder is
 * looked up last. A reader that refuses its text throws a line naming the option. `hosts` settles
 * the addresses later, when the local server's is known.
 */
#include "desktop/Options.h"

#include "core/Random.h"
#include "core/Text.h"
#include "core/Version.h"
#include "desktop/Environment.h"
#include "desktop/net/Url.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace pimsy {
namespace {

constexpr int SMALLEST_SIDE = 48;
constexpr int LARGEST_SIDE = 8192;

// The number must fill the whole text: `from_chars` skips no blanks, the end check refuses "12px",
// and an empty text is an error. A value too large for `T` gives none too.
template <typename T>
std::optional<T> wholeNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

WindowSize readSize(const std::string& text) {
    const auto side = [&](std::string_view digits) {
        // Text that is no number counts as 0, which is below the smallest side, so one test covers
        // both cases.
        const int pixels = wholeNumber<int>(digits).value_or(0);
        if (pixels < SMALLEST_SIDE || pixels > LARGEST_SIDE)
            throw std::runtime_error(fmt::format("--size: \"{}\" is not WIDTHxHEIGHT, each from {} to {}",
                                                 text, SMALLEST_SIDE, LARGEST_SIDE));
        return pixels;
    };
    const auto sides = split(text, 'x');
    // "640" and "1x2x3" do not split into two sides. The empty text passed instead reads as 0 and
    // leads to the same message.
    return {side(sides.front()), side(sides.size() == 2 ? sides.back() : "")};
}

std::uint64_t readSeed(const std::string& text) {
    // An unsigned type takes no minus sign, so "-1" is refused rather than wrapped around.
    const auto seed = wholeNumber<std::uint64_t>(text);
    if (!seed)
        throw std::runtime_error(fmt::format("--seed: \"{}\" is not a whole number from 0 up", text));
    return *seed;
}

std::string readHost(std::string_view option, std::string url) {
    if (!webHost(url) || url.find_first_of("?#") != std::string::npos)
        throw std::runtime_error(fmt::format("{}: \"{}\" is not an http or https address", option, url));
    // Trailing slashes are cut, so an address ending in "/play//" ends in "/play".
    return url.erase(url.find_last_not_of('/') + 1);
}

/// "ko_KR.UTF-8" reads as "ko-KR".
std::string readLocale(std::string name) {
    // With neither sign in the name, `substr` gets `npos` and keeps it whole: "C" stays "C".
    name = name.substr(0, name.find_first_of(".@"));
    std::ranges::replace(name, '_', '-');
    return name;
}

std::string systemLocale() {
    // This is the POSIX order of precedence, in which an empty variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::string name = environment(variable); !name.empty())
            return readLocale(name);
    return Options{}.locale;
}

std::filesystem::path readFolder(const std::string& path) {
    if (path.empty())
        throw std::runtime_error("--data-dir: the name is empty");
    // Fixes a relative name to the current folder now, so a later change of folder does not move
    // the data.
    return std::filesystem::absolute(path);
}

std::filesystem::path defaultDataDir() {
    // An unset variable gives an empty path, which is not absolute, so this test covers both that
    // and a relative path.
    if (const std::filesystem::path shared = environment("XDG_DATA_HOME"); shared.is_absolute())
        return shared / "pimsyland";
    if (const std::filesystem::path home = environment("HOME"); home.is_absolute())
        return home / ".local/share/pimsyland";
    throw std::runtime_error("there is no home folder; name a data folder with --data-dir");
}

// The callbacks keep a reference to `options` and run during the parse, so `options` must live
// until that is over. An option that is not given leaves its field as it was.
void declare(CLI::App& app, Options& options) {
    const auto add = [&app](const char* name, const char* type, const char* help, auto take) {
        app.add_option_function<std::string>(name, take, help)->type_name(type);
    };
    add("--data-dir", "DIR", "Where the game keeps its files (default: $XDG_DATA_HOME/pimsyland)",
        [&](const std::string& text) { options.dataDir = readFolder(text); });
    add("--game-host", "URL", "The game server (default: a local one, inside this program)",
        [&](const std::string& text) { options.gameHost = readHost("--game-host", text); });
    add("--portal-host", "URL", "The portal (default: the game server)",
        [&](const std::string& text) { options.portalHost = readHost("--portal-host", text); });
    add("--locale", "NAME", "ko-KR for Korean; any other gives English (default: the system's)",
        [&](const std::string& text) { options.locale = readLocale(text); });
    add("--size", "WxH", "The window's size",
        [&](const std::string& text) { options.size = readSize(text); });
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    add("--seed", "N", "The random generator's seed",
        [&](const std::string& text) { options.seed = readSeed(text); });
}

} // namespace

Hosts Options::hosts(const std::string& localServerUrl) const {
    const std::string& game = needsLocalServer() ? localServerUrl : gameHost;
    // The portal falls back to the game address chosen above, which may be the local server's.
    return {game, portalHost.empty() ? game : portalHost};
}

std::optional<Options> parseOptions(const std::string& program, const std::string& description,
                                    std::span<const char* const> arguments) {
    Options options{.locale = systemLocale(), .seed = freshSeed()};
    CLI::App app(description, program);
    declare(app, options);
    app.set_version_flag("--version", fmt::format("{} {}", program, appVersion()));
    try {
        // CLI11 skips the first argument as the program's name, so `arguments` must be the whole
        // `argv`.
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::Success& done) {
        // Help and version requests arrive as `Success`, and `exit` prints them. Other parse
        // errors pass through; they derive from `std::runtime_error`.
        app.exit(done);
        return std::nullopt;
    }
    // Looked up after the parse because `defaultDataDir` throws when there is no home folder,
    // which must not stop someone who names a folder or asks for help.
    if (options.dataDir.empty())
        options.dataDir = defaultDataDir();
    return options;
}

} // namespace pimsy
