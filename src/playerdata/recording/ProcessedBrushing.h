#pragma once

#include "platform/data/Fields.h"

#include <QDateTime>
#include <QUuid>
#include <nlohmann/json.hpp>

namespace Vantrel {

/// One brushing. Who brushed is not in it: the profile travels beside it.
struct ProcessedBrushing {
    qint64 id = 0;       ///< The key on this device: its time in Unix seconds.
    qint64 remoteID = 0; ///< The backend's id; 0 until uploaded.
    QUuid idempotencyKey{};
    int duration = 0;     ///< Seconds.
    int goalDuration = 0; ///< Seconds.
    QString game{};       ///< See `AsFlag`.
    QDateTime timestamp{};
    QString appVersion{};
    /// The passes of each zone, in tenths of a second:
    /// {"UpMolLeInt": {"passes": [{"effective_time": 15, "pass_datetime": 23}], "expected_time": 75}}
    data::Json data = data::Json::object();

    bool IsSynchronized() const { return remoteID > 0; }
    bool operator==(const ProcessedBrushing&) const = default;
};

} // namespace Vantrel
