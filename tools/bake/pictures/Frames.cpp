/*
 * Collects the drawn frames from the SVG sources and works out which are still to be drawn.
 * readFrames finds each element with a data-frame, has namesOf say which atlases it belongs to,
 * and stores its flattened drawing under each name. missingFrames joins that result with the
 * counts from readClipList and relies on the four-digit endings that namesOf has enforced.
 */
#include "bake/pictures/Frames.h"

#include "bake/pictures/Error.h"
#include "core/Numbers.h"
#include "core/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace pimsy::bake {

namespace {

// missingFrames prints its numbers with {:04}, so the two must change together.
constexpr std::size_t DIGITS = 4;

// Something must come before the digits: "walk0012" passes, "0012" does not.
bool isNumbered(std::string_view name) {
    return name.size() > DIGITS &&
           name.find_first_not_of("0123456789", name.size() - DIGITS) == std::string_view::npos;
}

std::vector<FrameName> namesOf(const SvgLibrary& library, pugi::xml_node element) {
    // The nearest data-atlas counts, the element's own first. If there is none, holder ends up
    // null, its attribute reads as empty and names stays empty.
    auto holder = element;
    while (holder && !holder.attribute("data-atlas"))
        holder = holder.parent();
    const std::string name = element.attribute("data-frame").value();
    std::vector<FrameName> names;
    for (const auto& atlas : words(holder.attribute("data-atlas").value())) {
        if (atlas != LOOSE && std::ranges::count(ATLASES, atlas) == 0)
            throw Error(library.where(element), fmt::format("there is no atlas \"{}\"", atlas));
        if (atlas != LOOSE && !isNumbered(name))
            throw Error(library.where(element), fmt::format("the name \"{}\" must end in four digits", name));
        names.push_back({atlas, name});
    }
    if (names.empty())
        throw Error(library.where(element), "the frame has no data-atlas, nor has any ancestor");
    return names;
}

/// The number of frames of each clip in the list.
std::map<FrameName, int> readClipList(const Path& file) {
    std::map<FrameName, int> clips;
    const auto lines = split(readFile(file), '\n');
    // The first line is skipped unread. The index starts at 0, hence the i + 1 in the error.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (trim(lines[i]).empty())
            continue;
        const auto cells = split(lines[i], '\t');
        // A line with too few cells gets the count 0, so it fails the same test as a bad count.
        const int count = cells.size() < 3 ? 0 : readInt(cells[2]);
        if (count <= 0 || std::ranges::count(ATLASES, cells[0]) == 0)
            throw Error(fmt::format("{}:{}", file.string(), i + 1), "expected an atlas, a clip and a count");
        clips[{cells[0], cells[1]}] = count;
    }
    return clips;
}

} // namespace

Frames readFrames(SvgLibrary& library, const Path& sources, const FrameFilter& wanted) {
    Frames frames;
    for (const Path& file : findFiles(sources, ".svg"))
        for (const auto& match : library.open(file).select_nodes("//*[@data-frame]")) {
            const pugi::xml_node element = match.node();
            for (const FrameName& name : namesOf(library, element)) {
                // Asked before flatten, so a rejected frame costs no copying.
                if (wanted && !wanted(name, file))
                    continue;
                if (const auto twin = frames.find(name); twin != frames.end())
                    throw Error(library.where(element),
                                fmt::format("{} of {} is already drawn at {}", name.name, name.atlas,
                                            twin->second.drawing.source));
                frames[name] = {flatten(library, {&element, 1}), library.rectangle(element, "data-box")};
            }
        }
    return frames;
}

std::vector<FrameName> missingFrames(const Frames& frames, const Path& sources) {
    auto clips = readClipList(sources / "frames.tsv");
    for (const auto& [frame, content] : frames)
        if (frame.atlas != LOOSE) {
            const std::size_t clipLength = frame.name.size() - DIGITS;
            // A clip that is not listed starts at 0 here. With 4 frames listed and "walk0005"
            // drawn, the count becomes 6, so undrawn numbers below 5 are reported as well.
            int& count = clips[{frame.atlas, frame.name.substr(0, clipLength)}];
            count = std::max(count, readInt(frame.name.substr(clipLength)) + 1);
        }

    std::vector<FrameName> names;
    for (const auto& [clip, count] : clips)
        for (int i = 0; i < count; ++i)
            names.push_back({clip.atlas, fmt::format("{}{:04}", clip.name, i)});
    for (const auto name : LOOSE_PICTURES)
        names.push_back({std::string(LOOSE), std::string(name)});
    std::erase_if(names, [&](const FrameName& name) { return frames.contains(name); });
    return names;
}

} // namespace pimsy::bake
