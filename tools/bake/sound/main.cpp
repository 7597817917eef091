/*
 * Command-line tool that renders each sound of a score to an Ogg file. Wrong usage exits with 2, a
 * failure while baking with 1.
 */
#include "bake/sound/Mixdown.h"
#include "bake/sound/OggFile.h"

#include <fmt/format.h>

#include <fstream>

namespace {

using namespace pimsy::sound;
namespace fs = std::filesystem;

std::vector<Sound> readScore(const fs::path& path) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    return parseScore(std::string(std::istreambuf_iterator<char>(file), {}), path.string());
}

// The score is parsed first, so a mistake in it shows before the soundfont is loaded or a file
// written. One sampler serves all sounds and so decodes an instrument once. A later failure leaves
// the files already written.
void bake(const fs::path& soundfont, const fs::path& score, const fs::path& folder) {
    const std::vector<Sound> sounds = readScore(score);
    Sampler sampler(soundfont);
    fs::create_directories(folder);
    for (const Sound& sound : sounds)
        writeOgg(folder / (sound.name + ".ogg"), mixDown(sound, sampler));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "Usage: pimsyland-bake-sound SOUNDFONT SCORE FOLDER\n"
                           "Plays each sound of the score into FOLDER/<name>.ogg.\n");
        return 2;
    }
    try {
        bake(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
