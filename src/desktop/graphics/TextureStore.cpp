#include "desktop/graphics/TextureStore.h"

#include <SDL_video.h>
#include <malloc.h>

#include <algorithm>

namespace pimsy {
namespace {

using namespace std::chrono_literals;

/// The atlases keep their pictures apart only this far down.
constexpr int MIP_LEVELS = 3;

/// Up to this many texels to a pixel, the shaders take the first level.
constexpr double FIRST_LEVEL_REACH = 1.8;

/// A few milliseconds of copying.
constexpr std::size_t TEXELS_A_FRAME = 3 << 20;

/// About four pictures that fill the stage, so that going back and forth between screens loads nothing.
constexpr int PASSING_TEXELS = 6 << 20;

/// Plain ES 2 has mipmaps only for sides that are powers of two, and only down to a single texel.
bool supportsShortMipChains() {
    const std::string_view version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return !version.starts_with("OpenGL ES 2") || (SDL_GL_ExtensionSupported("GL_OES_texture_npot") &&
                                                   SDL_GL_ExtensionSupported("GL_APPLE_texture_max_level"));
}

int texelsOf(const Texture& texture) {
    return texture.width() * texture.height();
}

} // namespace

TextureStore::TextureStore() : _mipLevels(supportsShortMipChains() ? MIP_LEVELS : 1) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_longestSide);
}

void TextureStore::bind(const Texture& texture, double reduction) {
    // In software, choosing a level for each pixel costs time even when the choice is always the first.
    bindSmooth(copyOf(texture), levelsOf(texture) > 1 && reduction > FIRST_LEVEL_REACH);
}

const GlTexture& TextureStore::copyOf(const Texture& texture) {
    const TextureRef shared = texture.shared_from_this();
    if (texture.stay() == Texture::Stay::Passing)
        noteUse(shared);
    if (const auto found = _loaded.find(shared); found != _loaded.end())
        return found->second;

    Loading loading{shared};
    if (const auto begun = std::ranges::find(_coming, shared, &Loading::texture); begun != _coming.end()) {
        loading = std::move(*begun);
        _coming.erase(begun);
    }
    return complete(loading);
}

// A texture is in memory twice while it loads. So they go one at a time, and the largest first, while there
// is most room.
void TextureStore::loadAhead(TextureRef texture) {
    const auto smallerAndNotBegun = [&](const Loading& other) {
        return !other.decoding.valid() && !other.upload && texelsOf(*other.texture) < texelsOf(*texture);
    };
    const auto place = std::ranges::find_if(_coming, smallerAndNotBegun);
    _coming.insert(place, {std::move(texture)});
}

void TextureStore::upkeep() {
    std::erase_if(_loaded, [](const auto& entry) { return entry.first.expired(); });
    makeRoom();
    if (_coming.empty())
        return;

    Loading& next = _coming.front();
    if (next.upload)
        next.upload->advance(TEXELS_A_FRAME);
    else if (!next.decoding.valid())
        startDecoding(next, std::launch::async);
    else if (next.decoding.wait_for(0s) == std::future_status::ready)
        next.upload.emplace(next.decoding.get());

    if (next.upload && next.upload->done()) {
        complete(next);
        _coming.pop_front();
        // The allocator would hold on to the decoded pixels' memory for good.
        malloc_trim(0);
    }
}

void TextureStore::noteUse(const TextureRef& passing) {
    std::erase_if(_passing, [&](const Passing& entry) { return entry.texture.lock() == passing; });
    _passing.push_back({passing, texelsOf(*passing), _frame});
}

void TextureStore::makeRoom() {
    int texels = 0;
    for (const Passing& entry : _passing)
        texels += entry.texels;
    for (; texels > PASSING_TEXELS && _passing.front().lastUse < _frame; _passing.pop_front()) {
        texels -= _passing.front().texels;
        _loaded.erase(_passing.front().texture);
    }
}

void TextureStore::startDecoding(Loading& loading, std::launch policy) const {
    const int levels = levelsOf(*loading.texture);
    loading.decoding = std::async(policy, [texture = loading.texture, levels, longest = _longestSide] {
        return makeMipChain(texture->pixels(), levels, longest);
    });
}

const GlTexture& TextureStore::complete(Loading& loading) {
    if (!loading.upload) {
        if (!loading.decoding.valid())
            startDecoding(loading, std::launch::deferred);
        loading.upload.emplace(loading.decoding.get());
    }
    return _loaded.emplace(loading.texture, loading.upload->finish()).first->second;
}

} // namespace pimsy
