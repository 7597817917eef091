/*
 * Reserves storage for all levels at construction and then fills them row by row, `_level` and
 * `_row` marking where the next slice begins.
 */
#include "desktop/graphics/TextureUpload.h"

#include <GLES2/gl2ext.h>

#include <algorithm>

namespace pimsy {

TextureUpload::TextureUpload(MipChain chain) : _chain(std::move(chain)) {
    const auto levels = static_cast<GLint>(_chain.size());
    bindSmooth(_texture, levels > 1);
    // GL would otherwise expect levels down to a single texel and treat a shorter chain as
    // incomplete.
    if (levels > 1)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, levels - 1);
    for (GLint level = 0; level < levels; ++level)
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, _chain[level].width, _chain[level].height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
}

// Must not be called once `done`, as no level is left. 3000 texels at width 1024 make 2 rows; at
// least one row is copied.
void TextureUpload::advance(std::size_t texels) {
    Bitmap& bitmap = _chain[_level];
    const auto rows =
        static_cast<int>(std::clamp<std::size_t>(texels / bitmap.width, 1, bitmap.height - _row));
    glBindTexture(GL_TEXTURE_2D, _texture.name());
    glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(_level), 0, _row, bitmap.width, rows, GL_RGBA,
                    GL_UNSIGNED_BYTE, &bitmap.at(0, _row));
    _row += rows;
    if (_row == bitmap.height) {
        bitmap = {};
        _row = 0;
        ++_level;
    }
}

GlTexture TextureUpload::finish() {
    while (!done())
        advance(SIZE_MAX);
    return std::move(_texture);
}

} // namespace pimsy
