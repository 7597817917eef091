#pragma once

#include <memory>
#include <string>

namespace pimsy {

class Image;

/// Loads the picture at a web address into an image, stretched to the image's present size. A failure leaves
/// the image as it was.
///
/// The image waits for the picture only while the loader lasts, so keep the loader no longer than the image,
/// and drop it when the image is given something else to show.
class ImageLoader {
public:
    /// With `keep`, the picture goes into the cache of profile pictures under the address's file name, even
    /// if the image has stopped waiting for it.
    ImageLoader(const std::string& address, Image& image, bool keep = false);

private:
    std::shared_ptr<Image*> _waiting;
};

} // namespace pimsy
