/*
 * Fetches a picture over HTTP, decodes it and shows it in an image that still waits. The request
 * outlives the loader; the callback's weak pointer to `_waiting` tells whether the image may still
 * be touched.
 */
#include "game/util/ImageLoader.h"

#include "engine/Engine.h"
#include "engine/scene/Image.h"
#include "game/assets/Assets.h"
#include "platform/Graphics.h"
#include "platform/Http.h"

namespace pimsy {
namespace {

FrameRef stretched(std::string name, Bitmap bitmap, const Rect& box) {
    Frame picture = *Frame::whole(std::move(name), Texture::fromBitmap(std::move(bitmap)));
    picture.ink = picture.box = box;
    return std::make_shared<const Frame>(std::move(picture));
}

} // namespace

ImageLoader::ImageLoader(const std::string& address, Image& image, bool keep)
    : _waiting(std::make_shared<Image*>(&image)) {
    // The bounds are read now, since the image may be gone when the answer comes. Without a slash,
    // `rfind` gives `npos`, which plus 1 wraps to 0, so the whole address becomes the name.
    const auto arrived = [name = address.substr(address.rfind('/') + 1), box = image.bounds(), keep,
                          waiting = std::weak_ptr(_waiting)](const HttpResult& result) {
        std::optional<Bitmap> bitmap = result.ok ? platform().pictures.decode(result.body) : std::nullopt;
        if (!bitmap)
            return;
        const FrameRef picture = stretched(name, std::move(*bitmap), box);
        if (keep)
            Assets::setThumbTexture(name, picture);
        if (const auto target = waiting.lock())
            (*target)->setPicture(picture);
    };
    platform().http.send({.url = address}, arrived).detach();
}

} // namespace pimsy
