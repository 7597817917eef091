/*
 * Turns embedded files into textures, single pictures and atlases, and keeps the results by name.
 * Each getter goes through cached(), which builds on the first request and returns the stored
 * object afterwards. An atlas combines a page, its XML and an overflow picture, all found by their
 * asset keys. The caches share one single instance, which also holds the scale factor and the
 * thumbnails.
 */
#include "game/assets/Assets.h"

#include "core/SingleInstance.h"
#include "engine/Engine.h"
#include "game/assets/AssetEmbeds_1x.h"
#include "platform/Resources.h"

namespace pimsy {
namespace {

/// Texels to a stage pixel in the pictures that stand alone.
constexpr double BITMAP_DENSITY = 2;

// The transparent comparison lets find() take a string_view without making a string.
template <typename T>
using ByName = std::map<std::string, T, std::less<>>;

struct Caches : SingleInstance<Caches> {
    ByName<TextureRef> textures;
    ByName<FrameRef> bitmaps;
    ByName<TextureAtlas> atlases;
    ByName<FrameRef> thumbs;
    int scaleFactor = 1;
};

// Calls make() only on a miss, and if it throws, nothing is stored. The reference stays valid
// while other names are added, because a std::map does not move its elements.
template <typename T, typename Make>
const T& cached(ByName<T>& cache, std::string_view name, Make make) {
    const auto found = cache.find(name);
    return (found != cache.end() ? found : cache.emplace(name, make()).first)->second;
}

TextureAtlas::Page backdrops(std::string_view name) {
    return TextureAtlas::Backdrops{Assets::create(name)};
}

TextureAtlas::Page oneTexture(std::string_view name) {
    return Assets::getTexture(name);
}

// The texture key alone identifies the atlas in the cache, so one key must always come with the
// same XML and page maker.
const TextureAtlas& atlas(std::string_view texture, std::string_view xml,
                          TextureAtlas::Page (*page)(std::string_view) = oneTexture) {
    return cached(Caches::getInstance().atlases, texture, [=] {
        return TextureAtlas(page(texture), Assets::create(xml), backdrops(std::string(texture) + "Overflow"));
    });
}

} // namespace

std::string_view Assets::create(std::string_view name) {
    return platform().resources.read(AssetEmbeds_1x::fileOf(name));
}

TextureRef Assets::getTexture(std::string_view name) {
    return cached(Caches::getInstance().textures, name,
                  [=] { return Texture::fromEmbeddedPng(create(name)); });
}

// The part taken is the full extent of the picture. At a density of 2, one 200 texels wide covers
// 100 stage pixels.
FrameRef Assets::getBitmap(std::string_view name) {
    return cached(Caches::getInstance().bitmaps, name, [=] {
        const std::string_view png = create(name);
        return Frame::whole(std::string(name), Texture::partOfEmbeddedPng(png, Texture::extentOf(png)),
                            BITMAP_DENSITY);
    });
}

const TextureAtlas& Assets::getCommons() {
    return atlas("AtlasTextureCommons", "AtlasXmlCommons");
}

const TextureAtlas& Assets::getAtlas() {
    return atlas("AtlasTextureGame1", "AtlasTextureGameXml1");
}

const TextureAtlas& Assets::getAtlas2() {
    return atlas("AtlasTextureGame2", "AtlasTextureGameXml2", backdrops); // One floor is on show at a time.
}

const TextureAtlas& Assets::getAdfree() {
    return atlas("AdfreeTexture", "AdfreeXml");
}

int Assets::contentScaleFactor() {
    return Caches::getInstance().scaleFactor;
}

// Rounds to a supported factor: 1.49 gives 1 and 1.5 gives 2. Bitmaps, atlases and thumbnails stay
// cached.
void Assets::setContentScaleFactor(double factor) {
    Caches& caches = Caches::getInstance();
    caches.textures.clear();
    caches.scaleFactor = factor < 1.5 ? 1 : 2;
}

// Looks the key up without adding it, as operator[] would do.
FrameRef Assets::getThumbTexture(const std::string& key) {
    const auto& thumbs = Caches::getInstance().thumbs;
    return thumbs.contains(key) ? thumbs.at(key) : nullptr;
}

// A second picture for the same key replaces the first.
void Assets::setThumbTexture(const std::string& key, FrameRef picture) {
    Caches::getInstance().thumbs[key] = std::move(picture);
}

} // namespace pimsy
