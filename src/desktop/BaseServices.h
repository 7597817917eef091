#pragma once

#include "desktop/files/DeviceFile.h"
#include "desktop/files/FilePreferences.h"
#include "desktop/files/FileStorage.h"
#include "desktop/files/FolderClaim.h"
#include "desktop/graphics/FreeTypeFont.h"
#include "desktop/graphics/PngJpegCodec.h"
#include "desktop/net/CurlHttp.h"

namespace pimsy {

/// The services that need no display and no sound device. The game and its driver both run on them. They
/// claim the data folder before anything in it is read, so make them before whatever else uses the folder.
struct BaseServices {
    BaseServices(const std::filesystem::path& dataDir, const Resources& resources)
        : storage(dataDir), font(resources) {}

    FileStorage storage;
    FolderClaim claim{storage.folder()};
    FilePreferences preferences{storage};
    DeviceFile device{storage};
    PngJpegCodec pictures;
    FreeTypeFont font;
    CurlHttp http;
};

} // namespace pimsy
