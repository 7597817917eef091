/*
 * Keeps one length-prefixed string in each private file, and checks the prefix when reading it
 * back.
 */
#include "game/util/PrivateFile.h"

#include "core/Log.h"
#include "engine/Engine.h"
#include "platform/Storage.h"

namespace pimsy {
namespace {

constexpr std::size_t PREFIX_SIZE = 2;
constexpr std::size_t LONGEST = 0xFFFF;

} // namespace

std::optional<std::string> readPrivateString(std::string_view name) {
    const auto bytes = platform().storage.read(name);
    if (!bytes || bytes->size() < PREFIX_SIZE)
        return std::nullopt;
    // Going through unsigned char keeps bytes above 0x7F from turning negative: 0x01 0x90 gives
    // 256 + 144 = 400.
    const std::size_t length =
        static_cast<unsigned char>((*bytes)[0]) << 8 | static_cast<unsigned char>((*bytes)[1]);
    // Bytes beyond the stated length are tolerated and dropped.
    if (bytes->size() - PREFIX_SIZE < length)
        return std::nullopt;
    return bytes->substr(PREFIX_SIZE, length);
}

void writePrivateString(std::string_view name, std::string_view text) {
    std::string bytes{static_cast<char>(text.size() >> 8), static_cast<char>(text.size())};
    bytes += text;
    // The size is tested first, so a prefix that lost its high bits is never written.
    if (text.size() > LONGEST || !platform().storage.write(name, bytes))
        logLine("could not write " + std::string(name));
}

} // namespace pimsy
