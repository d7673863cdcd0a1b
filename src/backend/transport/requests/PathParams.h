#pragma once

#include "platform/data/Fields.h"

#include <QString>

// The records that fill the "@name" placeholders of more than one API's endpoints.

namespace Vantrel {

struct AccountParam {
    qint64 accountID = 0;
    DATA_FIELDS(accountID)
};

struct AccountProfileParam {
    qint64 accountID = 0;
    qint64 profileID = 0;
    DATA_FIELDS(accountID, profileID)
};

struct AccountProfileBrushHeadParam {
    qint64 accountID = 0;
    qint64 profileID = 0;
    QString serialNumber;
    QString macAddress;
    DATA_FIELDS(accountID, profileID, serialNumber, macAddress)
};

struct SyncVersionParam {
    qint64 accountID = 0;
    qint64 version = 0;
    DATA_FIELDS(accountID, version)
};

namespace SyncData {
/// Followed by "?profiles=@version", "?brushings=@version" or "?games=@version", lists what changed since then.
inline const QString SyncBaseURL = "/v1/account/@accountID/synchronize/";
} // namespace SyncData

} // namespace Vantrel
