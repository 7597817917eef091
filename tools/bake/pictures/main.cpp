/*
 * The command line of the baker, with one subcommand each for baking, contact sheets of frames or
 * figures, and previews. `main` registers them all against one `Options` object, and parsing fills
 * it and then runs the callback of the chosen subcommand. The work therefore happens inside
 * `app.parse`, and its exceptions surface there too.
 */
#include "bake/pictures/Bake.h"
#include "bake/pictures/FigureSheet.h"
#include "bake/pictures/Previews.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace {

using namespace pimsy;
using namespace pimsy::bake;

// Shared by all subcommands, which is possible because a run accepts exactly one of them. The
// initial values double as the defaults that `capture_default_str` shows in the help.
struct Options {
    std::string sources = PIMSY_ASSET_SOURCES;
    std::string cache = PIMSY_PICTURE_CACHE;
    std::string output;
    std::string reference;
    std::vector<std::string> choices;
    FigureChoice figures;
    SheetStyle style;
};

// "none" gives a default `Rgba`; "#ff8800" and "ff8800" give the same colour.
Rgba parseColour(std::string_view text) {
    if (text == "none")
        return {};
    text.remove_prefix(text.starts_with('#') ? 1 : 0);
    std::uint32_t hex = 0;
    // `from_chars` stops at the first character that is not a hex digit, so "12345g" is caught by
    // the end test. The length test rejects short forms such as "f80".
    if (text.size() != 6 || std::from_chars(text.begin(), text.end(), hex, 16).ptr != text.end())
        throw CLI::ValidationError("--background", "expected RRGGBB or none");
    return rgb(hex);
}

void addPictureOptions(CLI::App& command, Options& options) {
    command.add_option("-s,--scale", options.style.scale, "Pixels to a stage pixel")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // A `ValidationError` from `parseColour` is a `CLI::ParseError`, so `main` reports it like any
    // other wrong argument.
    command.add_option_function<std::string>(
        "-b,--background", [&](const std::string& text) { options.style.background = parseColour(text); },
        "RRGGBB or none");
}

// `-o` is an option here, whereas `build` and `preview` take their output as a positional
// argument.
void addSheetOptions(CLI::App& command, Options& options) {
    command.add_option("-o,--output", options.output, "The PNG to write")->required();
    addPictureOptions(command, options);
    command.add_option("-w,--width", options.style.width, "Rows wrap at this many pixels")
        ->capture_default_str();
    command.add_flag("-g,--guides", options.style.guides, "Mark each origin (red) and box (blue)");
}

void addBuild(CLI::App& app, Options& options) {
    auto& command = *app.add_subcommand("build", "Bake the atlases, loose pictures and skeleton sets");
    command.add_option("folder", options.output, "Where they go")->required();
    // Runs after the options are read, so a folder given with `--cache` is already in place. The
    // capture refers to the `Options` in `main`, which must outlive the parse.
    command.callback([&] {
        PictureCache cache(options.cache);
        bakeAll(options.sources, cache, options.output);
    });
}

void addSheet(CLI::App& app, Options& options) {
    auto& command = *app.add_subcommand("sheet", "Draw a contact sheet of frames");
    command.add_option("frames", options.choices, "Atlases, SVG files, or the starts of frame names")
        ->required();
    addSheetOptions(command, options);
    command.callback([&] {
        PictureCache cache(options.cache);
        writeFile(options.output,
                  encodePng(frameSheet(options.sources, cache, options.choices, options.style)));
    });
}

void addFigures(CLI::App& app, Options& options) {
    auto& command = *app.add_subcommand("figures", "Draw a contact sheet of rigged figures, a row for each");
    // A reference into `options`, so what is parsed into `choice` is what the callback passes to
    // `figureSheet`.
    FigureChoice& choice = options.figures;
    command.add_option("figures", choice.figures, "Sets (char, animal) or armatures (pimsy, A1)")->required();
    command.add_option("-a,--animations", choice.animations, "Each NAME or NAME:OUTFIT (angry:bx); else all");
    command.add_option("-l,--looks", choice.outfits, "Outfits, each like i2,g,item1=snack");
    command.add_option("--at", choice.moment, "The moment shown, from 0 to 1")->capture_default_str();
    command.add_option("--strip", choice.strip, "Show each animation as a row of this many moments");
    addSheetOptions(command, options);
    command.callback([&] {
        PictureCache cache(options.cache);
        writeFile(options.output,
                  encodePng(figureSheet(options.sources, cache, options.figures, options.style)));
    });
}

void addPreview(CLI::App& app, Options& options) {
    auto& command =
        *app.add_subcommand("preview", "Draw any SVG, or one element of it, as the baker sees it");
    command.add_option("svg", options.reference, "FILE.svg or FILE.svg#id")->required();
    command.add_option("png", options.output, "The PNG to write")->required();
    addPictureOptions(command, options);
    // Needs neither the asset folder nor the picture cache: the reference itself names the file.
    command.callback(
        [&] { writeFile(options.output, encodePng(preview(options.reference, options.style))); });
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Bakes Pimsyland's pictures and figures, and shows them to their artists.");
    app.require_subcommand(1);
    // Removes the default help flag, which frees "-h,--help" for the one that also lists the
    // subcommands' options. Subcommands inherit these flags on creation, so both calls come before
    // the `add...` functions.
    app.set_help_flag();
    app.set_help_all_flag("-h,--help", "Show this text");
    // These two belong to the main command, so they are written before the subcommand: "--cache
    // DIR build OUT".
    app.add_option("--assets", options.sources, "The folder of the sources")->capture_default_str();
    app.add_option("--cache", options.cache, "Where rendered pictures are kept")->capture_default_str();
    addBuild(app, options);
    addSheet(app, options);
    addFigures(app, options);
    addPreview(app, options);
    try {
        // Parse errors are caught first because they are also `std::exception`s. A request for
        // help arrives as one too, and `exit` prints the text and returns 0 for it. Failures of
        // the baking itself reach the second handler.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
