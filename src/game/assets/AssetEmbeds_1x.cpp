/*
 * Maps asset keys to the names of embedded files, through a constant table that is searched from
 * the top.
 */
#include "game/assets/AssetEmbeds_1x.h"

#include <stdexcept>
#include <string>

namespace pimsy {
namespace {

// Assets.cpp forms the key of an atlas's second picture by adding "Overflow" to the texture key,
// so "AdfreeTexture" needs "AdfreeTextureOverflow" beside it. Renaming one means renaming both.
constexpr std::pair<std::string_view, std::string_view> FILES[] = {
    {"Nanum", "Nanum.ttf"},
    {"logo", "logo.png"},
    {"Bgmask", "Bgmask.png"},
    {"TermsOfUse", "text/terms.txt"},
    {"PrivacyPolicy", "text/privacy.txt"},
    {"AtlasTextureCommons", "commons.png"},
    {"AtlasTextureCommonsOverflow", "commons-overflow.png"},
    {"AtlasXmlCommons", "commons.xml"},
    {"AtlasTextureGame1", "game1.png"},
    {"AtlasTextureGame1Overflow", "game1-overflow.png"},
    {"AtlasTextureGameXml1", "game1.xml"},
    {"AtlasTextureGame2", "game2.png"},
    {"AtlasTextureGame2Overflow", "game2-overflow.png"},
    {"AtlasTextureGameXml2", "game2.xml"},
    {"AdfreeTexture", "adfree.png"},
    {"AdfreeTextureOverflow", "adfree-overflow.png"},
    {"AdfreeXml", "adfree.xml"},
    {"SkeletonJSONData", "char.skeleton.json"},
    {"TextureJSONData", "char.texture.json"},
    {"TextureData", "char.png"},
    {"SkeletonJSONData2", "animal.skeleton.json"},
    {"TextureJSONData2", "animal.texture.json"},
    {"TextureData2", "animal.png"},
};

} // namespace

// The match is exact, including case. The returned view points to a string literal, so it stays
// valid for the whole run.
std::string_view AssetEmbeds_1x::fileOf(std::string_view key) {
    for (const auto& [known, file] : FILES)
        if (known == key)
            return file;
    throw std::out_of_range("no asset is embedded as \"" + std::string(key) + "\"");
}

} // namespace pimsy
