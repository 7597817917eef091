/*
 * Parses a set's skeleton and texture descriptions once and builds armatures from the result by
 * name. Armatures share ownership of the set, which keeps the data they refer to alive after the
 * factory is gone.
 */
#include "engine/skeleton/SkeletonFactory.h"

#include "engine/skeleton/SkeletonSet.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace pimsy {

namespace {

// Looks refer to pictures by position, so the entries must keep their order, and none may be left
// out.
std::vector<Frame> cutPictures(std::string_view textureJson, const TextureRef& texture) {
    const auto json = nlohmann::json::parse(textureJson);
    const double density = json.at("density");
    std::vector<Frame> pictures;
    for (const auto& entry : json.at("SubTexture"))
        pictures.push_back(Frame::cut(entry.at("name"), texture,
                                      {entry.at("x"), entry.at("y"), entry.at("width"), entry.at("height")},
                                      {entry.at("inkX"), entry.at("inkY")}, density));
    return pictures;
}

} // namespace

// Malformed JSON or a missing key throws from here, so no factory exists with half a set.
SkeletonFactory::SkeletonFactory(std::string_view atlasName, std::string_view skeletonJson,
                                 std::string_view textureJson, const TextureRef& texture)
    : _set(std::make_shared<SkeletonSet>(SkeletonSet{
          std::string(atlasName), SkeletonData::parse(skeletonJson), cutPictures(textureJson, texture)})) {}

std::unique_ptr<Armature> SkeletonFactory::buildArmature(std::string_view name) const {
    const ArmatureData* data = findNamed(_set->data.armatures, name);
    if (!data)
        throw std::out_of_range(
            fmt::format(R"(The skeleton set "{}" has no armature "{}")", _set->name, name));
    // The data lies inside the set, so the armature needs its own share of the set to keep this
    // reference valid.
    return std::make_unique<Armature>(_set, *data);
}

} // namespace pimsy
