/*
 * Gives a baking test a temporary folder of sources, filled with the tables and pictures that a
 * bake asks for, and removes it afterwards. Tests add or overwrite sources, then bake into a
 * sibling folder or collect the text of the error.
 */
#pragma once

#include "bake/pictures/Bake.h"
#include "bake/pictures/Error.h"
#include "core/Text.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace pimsy::bake {

/// A folder of sources that holds only what every bake needs.
class BakeFixture : public testing::Test {
protected:
    static constexpr Rgba RED = rgb(0xff0000);
    static constexpr Rgba BLUE = rgb(0x0000ff);

    BakeFixture() {
        write("frames.tsv", "atlas\tclip\tframes\tshows\n");
        write("skeletons.json", "[]");
        writeSvg("loose.svg", R"(<g data-atlas="loose">
            <rect data-frame="logo" data-box="-2 -1 6 4" width="1" height="1" fill="red"/>
            <rect data-frame="Bgmask" width="1" height="1"/><rect data-frame="icon" width="1" height="1"/></g>)");
    }
    ~BakeFixture() override { remove_all(root); }

    void write(const std::string& name, const std::string& text) { writeFile(sources / name, text); }
    void writeSvg(const std::string& name, const std::string& content) {
        write(name, R"(<svg xmlns="http://www.w3.org/2000/svg" data-atlas="game1">)" + content + "</svg>");
    }

    // The cache object is new for each bake but its folder stays, so a second bake in the same
    // test can reuse what the first left on disk.
    void bake() {
        PictureCache cache(root / "cache");
        bakeAll(sources, cache, output);
    }

    // Catches Error alone, so another kind of exception still fails the test. A bake that succeeds
    // yields a text that the expected messages do not match.
    std::string bakeError() try {
        bake();
        return "no error";
    } catch (const Error& error) {
        return error.what();
    }

    /// The lines of the error after its first.
    std::vector<std::string> namedAsMissing() {
        const auto lines = split(bakeError(), '\n');
        return {lines.begin() + 1, lines.end()};
    }

    // The process id keeps test programs that run side by side apart. It is declared first because
    // the two paths below are built from it.
    const Path root = Path(testing::TempDir()) / ("pimsy-bake-" + std::to_string(getpid()));
    const Path sources = root / "assets";
    const Path output = root / "baked";
};

} // namespace pimsy::bake
