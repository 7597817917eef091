/*
 * Keeps the customer number and the nickname in one private file, as a single text with a bar
 * between them.
 */
#include "game/net/Customer.h"

#include "game/util/PrivateFile.h"

namespace pimsy {
namespace {

constexpr std::string_view FILE_NAME = "com.ixo.Pimsyland.data";
constexpr char SEPARATOR = '|';

} // namespace

Customer Customer::read() {
    const std::string text = readPrivateString(FILE_NAME).value_or("");
    const std::size_t separator = text.find(SEPARATOR);
    if (separator == std::string::npos)
        return {};
    // The first bar parts them, so `12|a|b` gives number `12` and nickname `a|b`.
    return {text.substr(0, separator), text.substr(separator + 1)};
}

void Customer::write() const {
    writePrivateString(FILE_NAME, custno + SEPARATOR + nick);
}

bool Customer::isNumber(const std::string& custno) {
    return !custno.empty() && custno.find(SEPARATOR) == std::string::npos;
}

} // namespace pimsy
