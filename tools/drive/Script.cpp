/*
 * Runs a line-based command language against the driver. Each line is split into a name and its
 * arguments, the name is looked up in one table, and the entry's functions act on the driver,
 * build an answer, or do neither. Handlers signal trouble by throwing, and carryOut turns that
 * into a failure answer, so a bad line does not end the run. Help and usage texts come from the
 * same table, so a new entry brings its own.
 */
#include "drive/Script.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "desktop/files/Files.h"
#include "drive/Driver.h"
#include "drive/Reports.h"
#include "drive/player/Player.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <iostream>

namespace pimsy {
namespace {

constexpr int LONGEST_WAIT_FRAMES = 300 * FRAME_RATE;

/// The arguments do not have the form that the command asks for.
struct BadArguments {};

/// What follows a command's name.
struct Arguments {
    // A view into the line that runScript holds, so it must not outlive the carrying out of that
    // line.
    std::string_view rest;

    // Cuts off the first word and leaves the rest trimmed: "12 30 40" gives "12" and leaves "30
    // 40". On the last word the search finds no blank, the whole is returned and the rest is
    // empty.
    std::string_view word() {
        const std::string_view first = rest.substr(0, rest.find_first_of(" \t"));
        rest = trim(rest.substr(first.size()));
        return first;
    }

    // Takes all that is left, inner blanks included, so a text or a path may contain spaces. It
    // consumes nothing and can be called again.
    std::string text() {
        if (rest.empty())
            throw BadArguments{};
        return std::string(rest);
    }

    static double numberIn(std::string_view text) {
        const auto number = parseNumber(text);
        if (!number)
            throw BadArguments{};
        return *number;
    }

    // Braces evaluate from left to right, so word() has removed X before `rest` is read as Y.
    // Parentheses would not promise that order.
    Point point() { return {numberIn(word()), numberIn(rest)}; }

    // Accepts whole numbers from 0 to `most`: count(1) takes 0 and 1 but refuses 2, -1 and 0.5.
    // The range is tested first, so that toInt is not given a number too large for an int.
    int count(int most = INT_MAX) {
        const double value = numberIn(rest);
        if (value < 0 || value > most || value != toInt(value))
            throw BadArguments{};
        return toInt(value);
    }
};

void tapFrame(Driver& driver, Arguments arguments) {
    const auto node = driver.find(arguments.text());
    // Looks at the present frame and does not wait. A script that expects the picture later has to
    // use "await" first.
    if (!node)
        throw std::runtime_error(arguments.text() + " is not on show");
    driver.tap(node->bounds.centre());
}

void waitFor(Driver& driver, const std::function<bool()>& condition) {
    if (!driver.stepUntil(condition, LONGEST_WAIT_FRAMES))
        throw std::runtime_error(fmt::format("it did not happen in {} frames", LONGEST_WAIT_FRAMES));
}

void untilShown(Driver& driver, Arguments arguments) {
    // The name is read when the lambda is made, so a missing argument fails before any frame has
    // run.
    waitFor(driver, [&, name = arguments.text()] { return driver.find(name).has_value(); });
}

void untilState(Driver& driver, Arguments arguments) {
    const std::string_view key = arguments.word();
    // The key must be cut off before text() takes the remainder. The state is reported afresh for
    // each test, and its value may match in two ways: a string matches without quotes, while a
    // number or null matches as written in JSON, as with "until gameState 2".
    waitFor(driver, [&, wanted = arguments.text()] {
        const Json value = member(reportState(driver), key);
        return value == wanted || writeJson(value) == wanted;
    });
}

void turnWheel(Driver& driver, Arguments arguments) {
    // Read in a statement of its own, so that exactly X and Y are left for point().
    const double steps = Arguments::numberIn(arguments.word());
    driver.wheel(arguments.point(), steps);
}

void erase(Driver& driver, Arguments arguments) {
    for (int left = arguments.count(); left > 0; --left)
        driver.erase();
}

void pick(Driver& driver, Arguments arguments) {
    auto bytes = readFile(arguments.text());
    if (!bytes)
        throw std::runtime_error("cannot read " + arguments.text());
    driver.pick(std::move(*bytes));
}

void setNetwork(Driver& driver, Arguments arguments) {
    using enum Wire::State;
    static const std::map<std::string_view, Wire::State> STATES{
        {"up", Up}, {"down", Down}, {"silent", Silent}};
    // Tested before at(), whose own exception would be answered with the library's message instead
    // of the usage.
    if (!STATES.contains(arguments.rest))
        throw BadArguments{};
    driver.wire().state = STATES.at(arguments.rest);
}

void playOn(Driver& driver, Arguments arguments) {
    // The end is a frame of the clock, not a number of turns, because one turn of the player takes
    // one frame or two. From frame 100, "play 5" ends at 105, but a tap begun at 104 carries it to
    // 106.
    const std::int64_t end = engine().clock.frames() + arguments.count();
    for (Player player(driver); engine().clock.frames() < end;)
        player.playOn();
}

// The phase is a template parameter so that each instance is a plain function that fits the
// table's pointer.
template <TouchPhase Phase>
void touch(Driver& driver, Arguments arguments) {
    driver.touch(Phase, arguments.point());
}

struct Command {
    std::string_view name;
    // If empty, the command takes no arguments and carryOut refuses any that are given.
    std::string_view form;
    std::string_view help;
    // Either pointer may be null, and both are for "quit", which runScript handles itself. Lambdas
    // put here must not capture, or they would not convert to a function pointer.
    void (*act)(Driver&, Arguments) = nullptr;
    Json (*report)(Driver&) = nullptr;
};

const Command COMMANDS[] = {
    {"step", "N", "run N frames", [](Driver& driver, Arguments frames) { driver.step(frames.count()); }},
    {"until", "KEY VALUE", "step until that key of the state has that value", untilState},
    {"await", "NAME", "step until that frame or text is on show", untilShown},
    {"enter", "", "from the splash to the game screen",
     [](Driver& driver, Arguments) { Player(driver).enterZoo(); }},
    {"play", "N", "let a scripted player keep the zoo for N frames", playOn},
    {"down", "X Y", "a touch begins", touch<TouchPhase::Began>},
    {"move", "X Y", "it moves", touch<TouchPhase::Moved>},
    {"up", "X Y", "it ends", touch<TouchPhase::Ended>},
    {"tap", "X Y", "down, a frame, up, a frame",
     [](Driver& driver, Arguments at) { driver.tap(at.point()); }},
    {"tapframe", "NAME", "tap the middle of the topmost such frame or text", tapFrame},
    {"wheel", "STEPS X Y", "turn the wheel there; positive is away from the player", turnWheel},
    {"back", "", "the back key", [](Driver& driver, Arguments) { driver.back(); }},
    {"focus", "0|1", "focus loss or return", [](Driver& driver, Arguments on) { driver.focus(on.count(1)); }},
    {"type", "TEXT", "into the focused field",
     [](Driver& driver, Arguments typed) { driver.type(typed.text()); }},
    {"erase", "N", "characters from the focused field", erase},
    {"pick", "FILE", "the picture that the gallery gives next", pick},
    {"answer", "0|1", "press that button of the alert",
     [](Driver& driver, Arguments button) { driver.recorded().dialogs.pressed.emit(button.count(1)); }},
    {"network", "up|down|silent", "what becomes of new requests", setNetwork},
    {"shot", "FILE", "draw the frame as a PNG",
     [](Driver& driver, Arguments file) { driver.saveShot(file.text()); }},
    {"scene", "", "every picture and text on show", nullptr,
     [](Driver& driver) { return reportScene(driver); }},
    {"state", "", "the screen, the economy and the actors", nullptr, reportState},
    {"calls", "", "the sounds, links and so on since the last time", nullptr, reportCalls},
    {"quit", "", "shut down as the game does"},
};

std::string usageOf(const Command& command) {
    return std::string(trim(fmt::format("{} {}", command.name, command.form)));
}

Json failure(const std::string& error) {
    return {{"ok", false}, {"error", error}};
}

Json carryOut(Driver& driver, std::string_view name, Arguments arguments) {
    const Command* command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == std::end(COMMANDS))
        return failure(fmt::format("unknown command \"{}\"", name));
    try {
        if (command->form.empty() && !arguments.rest.empty())
            throw BadArguments{};
        if (command->act)
            command->act(driver, arguments);
        // Built after the action, so it would show the action's effect. Without a report the Json
        // is null, and assigning "ok" turns it into an object; a report has to return an object
        // for the same assignment to work.
        Json answer = command->report ? command->report(driver) : Json();
        answer["ok"] = true;
        return answer;
    } catch (const BadArguments&) {
        // BadArguments does not derive from std::exception, so it needs its own handler. "back 1"
        // is answered with "usage: back".
        return failure("usage: " + usageOf(*command));
    } catch (const std::exception& error) {
        return failure(error.what());
    }
}

} // namespace

void runScript(Driver& driver, std::istream& commands, std::ostream& answers) {
    for (std::string line; std::getline(commands, line);) {
        Arguments arguments{trim(line)};
        const std::string_view name = arguments.word();
        // std::endl also flushes, so a program at the other end of a pipe can wait for each answer
        // before it sends the next command. An empty line is answered too, as an unknown command.
        answers << writeJson(carryOut(driver, name, arguments)) << std::endl;
        // Tested after the answer, so "quit" gets its own. The whole line is compared: "quit now"
        // fails as bad usage and the script goes on.
        if (trim(line) == "quit")
            break;
    }
}

std::string describeCommands() {
    std::string text;
    for (const Command& command : COMMANDS)
        text += fmt::format("  {:<28}{}\n", usageOf(command), command.help);
    return text;
}

} // namespace pimsy
