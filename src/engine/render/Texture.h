#pragma once

#include "core/Bitmap.h"
#include "core/Geometry.h"

#include <functional>
#include <memory>
#include <string_view>

namespace pimsy {

/// Pixels that a renderer can fetch whenever it needs them: at first use, and again after a lost context.
/// Always held by `shared_ptr`, so that a renderer can tell when to free its own copy. Its pixels never
/// change: new ones come in a new texture, so that a renderer can tell pictures apart by their textures'
/// addresses.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    using Source = std::function<Bitmap()>;

    /// How long a renderer keeps its copy.
    enum class Stay {
        Resident, ///< For as long as the texture lives.
        Passing,  ///< It may go when it is not on show.
    };

    Texture(int width, int height, bool mipmaps, Source source, Stay stay = Stay::Resident)
        : _width(width), _height(height), _mipmaps(mipmaps), _stay(stay), _source(std::move(source)) {}

    [[nodiscard]] static std::shared_ptr<const Texture> fromBitmap(Bitmap bitmap, bool mipmaps = true);

    /// From an embedded PNG, which is decoded only on demand and never kept decoded.
    [[nodiscard]] static std::shared_ptr<const Texture> fromEmbeddedPng(std::string_view png);

    /// A passing texture: these texels of an embedded PNG, which are not loaded until they are drawn.
    [[nodiscard]] static std::shared_ptr<const Texture> partOfEmbeddedPng(std::string_view png,
                                                                          const Rect& part);

    /// All the texels of an embedded PNG.
    [[nodiscard]] static Rect extentOf(std::string_view png);

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] bool mipmaps() const { return _mipmaps; }
    [[nodiscard]] Stay stay() const { return _stay; }
    [[nodiscard]] Bitmap pixels() const { return _source(); }

private:
    int _width;
    int _height;
    bool _mipmaps;
    Stay _stay;
    Source _source;
};

using TextureRef = std::shared_ptr<const Texture>;

} // namespace pimsy
