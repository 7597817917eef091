#pragma once

#include "engine/scene/Sprite.h"
#include "game/util/ImageLoader.h"

namespace pimsy {

class Image;

/// The player's own profile picture in its frame, and the steps that replace it. They go on while it is
/// hidden, and one that fails changes nothing.
class OwnPicture : public Sprite {
public:
    OwnPicture();

    /// Shows the placeholder until the picture has come from the server.
    void updateThumb();

    /// Lets the player choose a new picture, where the device has a gallery.
    void findFile();

private:
    void imageSelected(const std::string& bytes);
    void makeImgComplete(const Bitmap& picture);
    void uploadData(std::string jpeg);
    void completeDataHandler(const std::string& answer);

    Image& _picture;
    std::optional<ImageLoader> _loader;
    Handle _picking;
    Handles _uploads;
};

} // namespace pimsy
