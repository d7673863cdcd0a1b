#pragma once

#include "foundation/logging/Logger.h"

#include <QFile>

namespace Vantrel {

/// Appends every record to a file. A full file becomes `<path>.1`, replacing the one before.
class LogFile {
public:
    LogFile(const ILogger& logger, const QString& path, qint64 maxBytes = 1 << 20);

private:
    void Open();
    void Append(const Log& record);

    QFile file_;
    qint64 maxBytes_;
    rx::Lifetime lifetime_;
};

} // namespace Vantrel
