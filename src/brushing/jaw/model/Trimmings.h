#pragma once

#include "brushing/jaw/model/Arch.h"

namespace Zorbel::Brushing {

class Mesh;
struct JawSkin;

/// Adds what makes a toy of an arch: the eyes, and the skin's braces, gems and headgear.
void AddTrimmings(Mesh& mesh, Arch arch, const JawSkin& skin);

} // namespace Zorbel::Brushing
