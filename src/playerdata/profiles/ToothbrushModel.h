#pragma once

#include "platform/data/Enum.h"

namespace Vantrel {

/// The names are stored on the device and on the backend: never change one.
DATA_ENUM(ToothbrushModel, Zorbel_MTB_Yellow, Zorbel_Pro_ETB_Yellow, Pipso_Kids_MTB_Yellow, Pipso_Kids_ETB_Yellow,
          Pipso_Kids_MTB_Red, Pipso_Kids_ETB_Red, None);

inline constexpr auto kDefaultToothbrushModel = ToothbrushModel::Zorbel_MTB_Yellow;

/// What the backend takes as the toothbrush's serial number.
QString ToBackendString(ToothbrushModel model);
/// The toothbrush's family.
QString ToBackendModel(ToothbrushModel model);
QString GetColor(ToothbrushModel model);

/// The model of that name, or the default one.
ToothbrushModel ToToothbrushModel(const QString& name);

} // namespace Vantrel
