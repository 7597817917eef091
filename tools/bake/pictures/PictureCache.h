#pragma once

#include "bake/pictures/Drawing.h"
#include "bake/pictures/Pixels.h"

#include <mutex>
#include <set>

namespace pimsy::bake {

/// Keeps rendered drawings and encoded PNGs in a folder under a hash of their content, so that a bake only
/// works on what has changed. The folder may be deleted at any time. Safe to use from several threads.
class PictureCache {
public:
    explicit PictureCache(Path folder);

    /// Each drawing's ink, in the same order.
    [[nodiscard]] std::vector<Picture> render(std::span<const Drawing> drawings);

    [[nodiscard]] std::string png(const Bitmap& bitmap);

    /// Deletes every entry that this object has not been asked for.
    void dropUnused();

private:
    [[nodiscard]] Picture renderOne(const Drawing& drawing);
    [[nodiscard]] Path entry(const std::string& name);

    Path _folder;
    std::string _version;
    std::mutex _mutex;
    std::set<Path> _used;
};

} // namespace pimsy::bake
