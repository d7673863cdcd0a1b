/*
 * Turns gender and handedness into the backend's texts; an unknown gender becomes "U", but an
 * unknown handedness an empty string.
 */
#pragma once

#include "platform/data/Enum.h"

namespace Vantrel {

DATA_ENUM(Gender, Unknown, Male, Female);
DATA_ENUM(Handedness, Unknown, Left, Right);

inline QString ToBackendString(Gender gender) {
    return gender == Gender::Male ? "M" : gender == Gender::Female ? "F" : "U";
}

inline QString ToBackendString(Handedness handedness) {
    return handedness == Handedness::Left ? "L" : handedness == Handedness::Right ? "R" : "";
}

} // namespace Vantrel
