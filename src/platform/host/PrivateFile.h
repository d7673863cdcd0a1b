#pragma once

#include <QByteArray>
#include <QString>

namespace host {

/// Replaces the file in one step, readable by its owner only, creating its folder. Warns and gives false on failure.
bool WritePrivateFile(const QString& path, const QByteArray& bytes);

/// Renames a file that cannot be read to `<path>.corrupt`, so that the next write does not destroy it.
void SetAside(const QString& path);

} // namespace host
