#pragma once

#include "foundation/camera/MouthZone.h"

namespace Vantrel {

/// The older numbering of the 16 zones, which the detector's statistics still follow.
DATA_ENUM(KestoToothbrushZone, BottomMolarLeftOcclusal, BottomMolarLeftExterior, BottomMolarLeftInterior,
          BottomMolarRightOcclusal, BottomMolarRightExterior, BottomMolarRightInterior, BottomIncisorExterior,
          BottomIncisorInterior, TopMolarLeftOcclusal, TopMolarLeftExterior, TopMolarLeftInterior,
          TopMolarRightOcclusal, TopMolarRightExterior, TopMolarRightInterior, TopIncisorExterior, TopIncisorInterior,
          None = -1);

// Each conversion throws `std::out_of_range` for a value that has no counterpart.
MouthZone16 ToMouthZone(DetectionMouthZone16 zone);
DetectionMouthZone16 ToDetectionZone(MouthZone16 zone);
KestoToothbrushZone ToLegacy(DetectionMouthZone16 zone);
DetectionMouthZone16 FromLegacy(KestoToothbrushZone zone);

namespace DetectionMouthZone {

/// `None`, then the 16 zones, in ascending order.
std::vector<DetectionMouthZone16> AllZones16();
std::vector<DetectionMouthZone16> ValidZones16();

} // namespace DetectionMouthZone
} // namespace Vantrel
