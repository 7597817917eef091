/*
 * Gives the test doubles their behaviour: storage in maps, requests that wait for the test's
 * answer, text sizes worked out by rule and random draws from a script. What comes out depends on
 * what the test put in, not on the machine.
 */
#include "support/FakePlatform.h"

#include "core/Numbers.h"
#include "core/Text.h"

namespace pimsy {

std::optional<std::string> MemoryStorage::read(std::string_view name) const {
    const auto found = files.find(name);
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

// When not writable, the old bytes stay and the result is false. set() below takes no notice of
// `writable`.
bool MemoryStorage::write(std::string_view name, std::string_view bytes) {
    if (writable)
        files[std::string(name)] = bytes;
    return writable;
}

std::optional<std::vector<double>> MemoryStorage::get(std::string_view store, std::string_view key) const {
    const auto found = values.find(std::string(store) + "/" + std::string(key));
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void MemoryStorage::set(std::string_view store, std::string_view key, const std::vector<double>& value) {
    values[std::string(store) + "/" + std::string(key)] = value;
}

void FakeHttp::Exchange::complete(const HttpResult& result) {
    if (ended)
        return;
    // Set before the callback runs, so that a second answer from inside it does nothing.
    ended = true;
    done(result);
}

Handle FakeHttp::send(HttpRequest request, Completion done) {
    // The exchange stays in `sent` after it has ended, so a test can still look at its request.
    const auto& exchange = sent.emplace_back(std::make_shared<Exchange>());
    exchange->request = std::move(request);
    exchange->done = std::move(done);
    return Handle(exchange);
}

double FakeFont::measure(std::string_view line, double size, bool) const {
    double width = 0;
    // At size 16, "a가" is 8 + 16 = 24 wide. Everything from U+1100 up counts as wide, not Hangul
    // alone.
    for (const char32_t code : decodeUtf8(line))
        width += code < 0x1100 ? size / 2 : size;
    return width;
}

Bitmap FakeFont::render(std::string_view line, double size, bool bold) const {
    return {toInt(measure(line, size, bold)), toInt(lineHeight(size)), WHITE};
}

std::optional<Bitmap> FakeCodec::decode(std::string_view bytes) const {
    const auto words = split(bytes, ' ');
    if (words.size() != 3 || words[0] != "picture")
        return std::nullopt;
    return Bitmap(readInt(words[1]), readInt(words[2]), WHITE);
}

std::string FakeCodec::encodePng(const Bitmap& bitmap) const {
    // Only the size is kept, so a picture decoded from this is white all over.
    return "picture " + std::to_string(bitmap.width) + " " + std::to_string(bitmap.height);
}

double ScriptedRandom::next() {
    // With 0.2 in `script` and `always` at 0.5, the draws are 0.2, 0.5, 0.5.
    if (script.empty())
        return always ? *always : Random::next();
    const double draw = script.front();
    script.pop_front();
    return draw;
}

} // namespace pimsy
