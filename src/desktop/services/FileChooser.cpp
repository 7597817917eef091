/*
 * Lets the player pick a picture with an outside chooser program, without holding up the frames.
 * pick starts the program. deliver, called again and again, first waits for it to exit, then has
 * the chosen file read on another thread, and at last hands over the bytes. _choice carries the
 * pick from one call to the next.
 */
#include "desktop/services/FileChooser.h"

#include "desktop/files/Files.h"
#include "desktop/services/Process.h"
#include "desktop/services/Toasts.h"

#include <csignal>
#include <future>
#include <utility>

namespace pimsy {
namespace {

using namespace std::chrono_literals;
using Command = std::vector<std::string>;

std::optional<Command> chooserCommand() {
    const std::string patterns = "*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG";
    for (const Command& command :
         {Command{"zenity", "--file-selection", "--file-filter=PNG, JPEG | " + patterns},
          Command{"kdialog", "--getopenfilename", ".", "PNG, JPEG (" + patterns + ")"}})
        if (Process::isInstalled(command.front()))
            return command;
    return std::nullopt;
}

// Without a line break, find gives npos and the whole text is kept, so "/a.png" comes out the same
// with or without one.
std::filesystem::path firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

} // namespace

struct FileChooser::Choice : Activity {
    Choice(Process started, std::function<void(const std::string&)> done)
        : chooser(std::move(started)), chosen(std::move(done)) {}
    ~Choice() { chooser.stop(SIGKILL); }

    Process chooser;
    std::function<void(const std::string&)> chosen;
    std::future<std::optional<std::string>> reading;
};

bool FileChooser::available() const {
    return chooserCommand().has_value();
}

Handle FileChooser::pick(std::function<void(const std::string&)> chosen) {
    const auto command = chooserCommand();
    auto chooser = command ? Process::start(*command, Process::Output::Kept) : std::nullopt;
    // Takes the place of an earlier choice. With no chooser installed, or one that failed to
    // start, it is null and deliver does nothing.
    _choice = chooser ? std::make_shared<Choice>(std::move(*chooser), std::move(chosen)) : nullptr;
    return Handle(_choice);
}

void FileChooser::deliver() {
    if (!_choice)
        return;
    // None while the chooser runs, which no branch below acts on unless the pick has ended.
    const auto confirmed = _choice->chooser.outcome();
    if (_choice->ended || confirmed == false) {
        _choice.reset();
    } else if (confirmed && !_choice->reading.valid()) {
        _choice->reading = std::async(std::launch::async, readFile, firstLine(_choice->chooser.output()));
    } else if (confirmed && _choice->reading.wait_for(0s) == std::future_status::ready) {
        // Cleared before the callback, which may then pick again; over keeps the choice alive
        // meanwhile.
        const auto over = std::exchange(_choice, nullptr);
        over->ended = true;
        if (const auto bytes = over->reading.get())
            over->chosen(*bytes);
        else
            _toasts.show("파일을 읽을 수 없습니다.", "That file cannot be read.");
    }
}

} // namespace pimsy
