#pragma once

#include "core/Bitmap.h"

#include <functional>
#include <memory>
#include <string_view>

namespace pimsy {

/// Pixels that a renderer can fetch whenever it needs them: at first use, and again after a lost context.
/// Always held by `shared_ptr`, so that a renderer can tell when to free its own copy.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    using Source = std::function<Bitmap()>;

    Texture(int width, int height, bool mipmaps, Source source)
        : _width(width), _height(height), _mipmaps(mipmaps), _source(std::move(source)) {}

    [[nodiscard]] static std::shared_ptr<const Texture> fromBitmap(Bitmap bitmap, bool mipmaps = true);

    /// From an embedded PNG, which is decoded only on demand and never kept decoded.
    [[nodiscard]] static std::shared_ptr<const Texture> fromEmbeddedPng(std::string_view png);

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] bool mipmaps() const { return _mipmaps; }
    [[nodiscard]] Bitmap pixels() const { return _source(); }

private:
    int _width;
    int _height;
    bool _mipmaps;
    Source _source;
};

using TextureRef = std::shared_ptr<const Texture>;

} // namespace pimsy
