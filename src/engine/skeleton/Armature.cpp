/*
 * Draws and measures a figure by pairing the parts that its Pose lists with the pictures of the
 * shared set. The clock advances the pose directly; here it is only started, read and drawn.
 */
#include "engine/skeleton/Armature.h"

#include "engine/render/Canvas.h"
#include "engine/skeleton/SkeletonClock.h"
#include "engine/skeleton/SkeletonSet.h"

namespace pimsy {

Armature::Armature(std::shared_ptr<const SkeletonSet> set, const ArmatureData& data)
    : _set(std::move(set)), _pose(_set->data, data) {
    _bones.reserve(data.bones.size());
    for (std::size_t i = 0; i < data.bones.size(); ++i)
        _bones.emplace_back(_pose, i);
}

Armature::~Armature() {
    // The clock shares the seat and may still hold it, so the mark tells it not to use this
    // armature again.
    if (_seat)
        _seat->ended = true;
}

void Armature::play(std::string_view animation, const PlayOptions& options) {
    _pose.play(animation, options.fade, options.timeScale);
    // Comes after the call that may throw, so an unknown name leaves a pending end in place.
    if (_seat)
        _seat->endToReport = false;
}

Bone* Armature::bone(std::string_view name) {
    const auto& bones = _pose.armature().bones;
    const BoneData* found = findNamed(bones, name);
    // The bones were built in the order of the data, so the same index serves both lists.
    return found ? &_bones[found - bones.data()] : nullptr;
}

Rect Armature::bounds() const {
    Rect all;
    for (const auto& part : _pose.settledParts())
        all = all.united(part.matrix.apply(_set->pictures[part.picture].ink));
    return all;
}

void Armature::paintContent(Canvas& canvas, const Placement& placement) const {
    for (const auto& part : _pose.parts())
        canvas.picture(_set->pictures[part.picture],
                       {placement.matrix * part.matrix, placement.alpha * part.alpha});
}

} // namespace pimsy
