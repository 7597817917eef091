#pragma once

#include "bake/pictures/Figures.h"
#include "bake/pictures/RigFile.h"

namespace pimsy::bake {

/// Checks a rig as `readRig` gives it and adds its armature, tracks and drawings to the set.
void compileRig(const Json& rig, const Path& file, SvgLibrary& library, FigureSet& set);

} // namespace pimsy::bake
