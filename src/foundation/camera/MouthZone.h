#pragma once

#include "platform/data/Enum.h"

namespace Vantrel {

/// The 16 zones as the game's rules number them: upper or lower jaw, molars (left or right) or incisors, and the
/// interior, occlusal or exterior face.
DATA_ENUM(MouthZone16, UpMolLeInt, UpMolLeOcc, UpMolLeExt, UpMolRiInt, UpMolRiOcc, UpMolRiExt, UpIncInt, UpIncExt,
          LoMolLeInt, LoMolLeOcc, LoMolLeExt, LoMolRiInt, LoMolRiOcc, LoMolRiExt, LoIncInt, LoIncExt);

/// The same zones as the vision library numbers them: one higher, after `None`.
DATA_ENUM(DetectionMouthZone16, None, UpMolLeInt, UpMolLeOcc, UpMolLeExt, UpMolRiInt, UpMolRiOcc, UpMolRiExt, UpIncInt,
          UpIncExt, LoMolLeInt, LoMolLeOcc, LoMolLeExt, LoMolRiInt, LoMolRiOcc, LoMolRiExt, LoIncInt, LoIncExt);

DATA_ENUM(MolarSurface, Interior, Occlusal, Exterior);
DATA_ENUM(IncisorSurface, Exterior, Interior);

} // namespace Vantrel
