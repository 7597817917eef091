/*
 * Builds the driver from the command line and lets it carry out standard input, keeping standard
 * output for the answers and sending errors that escape to standard error.
 */
#include "drive/Driver.h"
#include "drive/Script.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace pimsy;
    const std::string description =
        "Plays Pimsyland off screen. It reads one command a line and answers each with a line of JSON.\n\n";
    try {
        if (const auto options =
                parseOptions("pimsyland-drive", description + describeCommands(), {argv, argv + argc})) {
            // Without options nothing starts, and the program ends successfully.
            Driver driver(*options);
            runScript(driver, std::cin, std::cout);
        }
    } catch (const std::exception& error) {
        std::cerr << "pimsyland-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
