#pragma once

#include "core/Handle.h"
#include "engine/atlas/Frame.h"

#include <functional>

namespace pimsy {

/// Gets the picture, whose frame is named by its address, or none when it could not be had.
using PictureArrived = std::function<void(const FrameRef&)>;

Handle downloadAdPicture(const std::string& url, PictureArrived arrived);

/// The pictures of one kind of ad, each downloaded once and then kept in private storage for good.
struct AdPictureCache {
    std::string_view filePrefix;

    /// A kept picture arrives before this returns; any other is fetched from `path` followed by its name.
    Handle load(const std::string& path, const std::string& name, PictureArrived arrived) const;
};

} // namespace pimsy
