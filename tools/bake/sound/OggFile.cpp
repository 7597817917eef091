/*
 * Encodes stereo samples as Ogg Vorbis and sets the serial number of every page to zero. All this
 * happens in a draft file, which is renamed to its final path only when complete, so a failure
 * throws and leaves an earlier file there untouched.
 */
#include "bake/sound/OggFile.h"

#include <ogg/ogg.h>
#include <sndfile.hh>

#include <algorithm>
#include <fstream>
#include <numeric>

namespace pimsy::sound {

namespace {

constexpr double QUALITY = 0.4;

void encode(const std::filesystem::path& path, const Stereo& sound) {
    SndfileHandle file(path.c_str(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, SAMPLE_RATE);
    double quality = QUALITY;
    file.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // The encoder copies what it is given to the stack, so it gets a little at a time.
    constexpr std::size_t CHUNK = 4096;
    for (std::size_t start = 0; start < sound[0].size(); start += CHUNK) {
        Samples chunk;
        // Left and right alternate, and `write` counts single values, so a full chunk is 8192 of
        // them.
        for (std::size_t i = start; i < std::min(start + CHUNK, sound[0].size()); ++i)
            chunk.insert(chunk.end(), {sound[0][i], sound[1][i]});
        if (file.write(chunk.data(), std::ssize(chunk)) != std::ssize(chunk))
            throw std::runtime_error("cannot write " + path.string() + ": " + file.strError());
    }
}

/// libsndfile draws the stream's serial number from the clock and stamps it on every page.
void clearSerialNumber(const std::filesystem::path& path) {
    constexpr long SERIAL_AT = 14;
    constexpr long SEGMENT_TABLE_AT = 27;
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(file), {});
    for (long at = 0; at < std::ssize(bytes);) {
        ogg_page page{.header = bytes.data() + at};
        const long left = std::ssize(bytes) - at;
        // An Ogg page header has 27 fixed bytes, the last being the number of segments, followed
        // by a table of their sizes. Segments of 255 and 10 bytes make a header of 29 and a body
        // of 265.
        page.header_len =
            SEGMENT_TABLE_AT + (left < SEGMENT_TABLE_AT ? 0 : page.header[SEGMENT_TABLE_AT - 1]);
        // The table is summed only when it lies wholly within the file; otherwise the header
        // length alone triggers the error below.
        if (page.header_len <= left) {
            page.body = page.header + page.header_len;
            page.body_len = std::accumulate(page.header + SEGMENT_TABLE_AT, page.body, 0L);
        }
        if (page.header_len + page.body_len > left)
            throw std::runtime_error(path.string() + " was cut short");
        std::fill_n(page.header + SERIAL_AT, 4, 0);
        // The checksum covers the serial number, so it is set after the zeros are written.
        ogg_page_checksum_set(&page);
        at += page.header_len + page.body_len;
    }
    // The length is unchanged, so this overwrites the whole file. Flushing brings a write error
    // out before the rename.
    if (!file.seekp(0).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

void writeOgg(const std::filesystem::path& path, const Stereo& sound) {
    // Lies in the same folder as the target, so the rename stays within one file system.
    const std::filesystem::path draft = path.string() + ".tmp";
    encode(draft, sound);
    clearSerialNumber(draft);
    std::filesystem::rename(draft, path);
}

} // namespace pimsy::sound
