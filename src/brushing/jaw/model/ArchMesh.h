#pragma once

#include "brushing/jaw/model/Arch.h"
#include "brushing/jaw/model/JawSkin.h"
#include "brushing/jaw/model/Mesh.h"

namespace Zorbel::Brushing {

/// One half of the jaw with all that moves with it, as it lies in the shut jaw.
Mesh BuildArch(Arch arch, const JawSkin& skin);

} // namespace Zorbel::Brushing
