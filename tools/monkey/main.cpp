/*
 * Reads the options, plays at random or kills the game repeatedly, and prints the resulting counts
 * as tab-separated lines.
 */
#include "monkey/Kills.h"
#include "monkey/Monkey.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    using namespace pimsy::monkey;
    std::uint64_t seed = 1;
    int frames = 50'000;
    int kills = 0;
    CLI::App app("Plays Pimsyland at random and checks that it holds. Prints what it reached.");
    app.add_option("--seed", seed, "The same seed plays the same game")->capture_default_str();
    app.add_option("--frames", frames, "How long to play")->capture_default_str();
    app.add_option("--kills", kills, "Instead of playing, kill the game for this many rounds");
    // Returns from main by itself on bad options or a call for help.
    CLI11_PARSE(app, argc, argv);

    try {
        // The whole run ends before the first line is printed, so a run that throws prints no
        // counts.
        for (const auto& [heading, counts] :
             kills > 0 ? killRepeatedly(GAME_PROGRAM, seed, kills) : run(seed, frames))
            for (const auto& [name, count] : counts)
                std::cout << heading << '\t' << name << '\t' << count << '\n';
    } catch (const std::exception& fault) {
        std::cerr << "Seed " << seed << " failed at " << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
