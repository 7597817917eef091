/*
 * Turns picture addresses into frames, either straight from the network or through a cache in
 * private storage. AdPictureCache::load looks for a stored file first and downloads only when
 * there is none that decodes, then stores the result as PNG for the next time. Both ways end in
 * the same callback, which gets a null frame on failure.
 */
#include "game/manager/online/AdPictures.h"

#include "core/Log.h"
#include "core/Text.h"
#include "engine/Engine.h"
#include "platform/Graphics.h"
#include "platform/Http.h"
#include "platform/Storage.h"

namespace pimsy {
namespace {

/// The name comes from the portal, so whatever could make a path of it is escaped.
std::string cacheFile(std::string_view prefix, std::string_view name) {
    // With the prefix "com.ixo.adixo.", the name "a/b.png" becomes "com.ixo.adixo.a%2Fb.png", a
    // single file name.
    std::string file(prefix);
    for (const char c : name)
        file += c == '/' || c == '\\' || c == '\0' ? percentEncode({&c, 1}) : std::string(1, c);
    return file;
}

FrameRef toFrame(const std::string& url, std::optional<Bitmap> bitmap) {
    return bitmap ? Frame::whole(url, Texture::fromBitmap(std::move(*bitmap))) : nullptr;
}

Handle download(const std::string& url, std::function<void(std::optional<Bitmap>)> done) {
    return platform().http.send({.url = url}, [done = std::move(done)](const HttpResult& result) {
        done(result.ok ? platform().pictures.decode(result.body) : std::nullopt);
    });
}

} // namespace

Handle downloadAdPicture(const std::string& url, PictureArrived arrived) {
    return download(url, [url, arrived = std::move(arrived)](std::optional<Bitmap> bitmap) {
        arrived(toFrame(url, std::move(bitmap)));
    });
}

Handle AdPictureCache::load(const std::string& path, const std::string& name, PictureArrived arrived) const {
    const std::string url = path + name;
    const std::string file = cacheFile(filePrefix, name);
    const auto kept = platform().storage.read(file);
    // A stored file that does not decode counts as missing, so the download below replaces it.
    if (auto bitmap = kept ? platform().pictures.decode(*kept) : std::nullopt) {
        arrived(toFrame(url, std::move(bitmap)));
        return {};
    }
    return download(url, [url, file, arrived = std::move(arrived)](std::optional<Bitmap> bitmap) {
        // A failed write is only logged; the picture still arrives and is downloaded again next
        // time.
        if (bitmap && !platform().storage.write(file, platform().pictures.encodePng(*bitmap)))
            logLine("could not write " + file);
        arrived(toFrame(url, std::move(bitmap)));
    });
}

} // namespace pimsy
