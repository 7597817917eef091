#pragma once

#include "engine/render/Texture.h"
#include "engine/skeleton/Armature.h"

namespace pimsy {

/// One skeleton set, parsed once. Its armatures share its data and may outlive it.
class SkeletonFactory {
public:
    SkeletonFactory(std::string_view atlasName, std::string_view skeletonJson, std::string_view textureJson,
                    const TextureRef& texture);

    /// An unknown name throws an error that names it.
    [[nodiscard]] std::unique_ptr<Armature> buildArmature(std::string_view name) const;

private:
    std::shared_ptr<const SkeletonSet> _set;
};

} // namespace pimsy
