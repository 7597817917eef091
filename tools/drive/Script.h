#pragma once

#include <iosfwd>
#include <string>

namespace pimsy {

class Driver;

/// Carries out one command a line, up to "quit" or the end of the input, and answers each with a line of
/// JSON:
/// {"ok": true, ...} or {"ok": false, "error": "..."}.
void runScript(Driver& driver, std::istream& commands, std::ostream& answers);

/// One line for each command.
[[nodiscard]] std::string describeCommands();

} // namespace pimsy
