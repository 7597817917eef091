/*
 * Starts programs with posix_spawnp and follows them by process id. start prepares the child's
 * files and signals and, on request, a memory file that catches its output. After that outcome
 * polls, output reads back what was written, and stop ends the program. The exit status is
 * collected once and then remembered in _outcome.
 */
#include "desktop/services/Process.h"

#include "core/Text.h"
#include "desktop/Environment.h"
#include "desktop/Owned.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>

namespace pimsy {
namespace {

constexpr std::size_t LONGEST_OUTPUT = 8192;

/// A browser must not hold on to the game's files and sockets, nor write into its terminal.
void redirect(posix_spawn_file_actions_t& files, const Descriptor& output) {
    posix_spawn_file_actions_init(&files);
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&files, standard, "/dev/null", O_RDWR, 0);
    // The actions run in order: this must follow the /dev/null opens, which would replace it, and
    // precede the closing of everything above 2, which shuts the original.
    if (output)
        posix_spawn_file_actions_adddup2(&files, output.get(), STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
}

/// Nor must it end with the game's Ctrl+C, or ignore the signals that the game ignores.
void detach(posix_spawnattr_t& attributes) {
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // The new session also makes the child lead a process group with its own id, on which stop
    // relies.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);
}

} // namespace

std::optional<Process> Process::start(std::vector<std::string> command, Output output) {
    Descriptor kept(output == Output::Kept ? ::memfd_create("output", MFD_CLOEXEC) : -1);
    posix_spawn_file_actions_t files;
    redirect(files, kept);
    const Owned<posix_spawn_file_actions_t, posix_spawn_file_actions_destroy> ownedFiles(&files);
    posix_spawnattr_t attributes;
    detach(attributes);
    const Owned<posix_spawnattr_t, posix_spawnattr_destroy> ownedAttributes(&attributes);

    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t id = 0;
    if (posix_spawnp(&id, arguments.front(), &files, &attributes, arguments.data(), environ) != 0)
        return std::nullopt;
    return Process(id, std::move(kept));
}

bool Process::isInstalled(const std::string& program) {
    return std::ranges::any_of(split(environment("PATH"), ':'), [&](const std::string& folder) {
        return ::access((folder + "/" + program).c_str(), X_OK) == 0;
    });
}

void Process::collect(int waitOptions) {
    int status = -1;
    // waitpid gives 0 while the program runs, and nothing is stored. If it fails, status stays -1
    // and counts as failure, like a non-zero exit or a death by signal. Once collected, the id may
    // pass to another process, so it is not asked about again.
    if (!_outcome && ::waitpid(_id, &status, waitOptions) != 0)
        _outcome = status == 0;
}

std::optional<bool> Process::outcome() {
    collect(WNOHANG);
    return _outcome;
}

std::string Process::output() const {
    std::string text(LONGEST_OUTPUT, '\0');
    // Reads from the start without moving the offset shared with the child. A failed read gives -1
    // and so an empty text.
    text.resize(std::max<ssize_t>(::pread(_output.get(), text.data(), text.size(), 0), 0));
    return text;
}

void Process::stop(int signal) {
    if (outcome().has_value())
        return;
    ::kill(-_id, signal);
    // Blocks until the program is gone, so the signal should be one that ends it.
    collect(0);
}

} // namespace pimsy
