#pragma once

#include <QByteArray>
#include <QString>

namespace engine {
class Storage;
}

namespace host {

/// Replaces the file in one step, readable by its owner only, creating its folder. Warns and gives false on failure,
/// and tells `storage` whether the device kept the file or refused it for want of room.
bool WritePrivateFile(const QString& path, const QByteArray& bytes, engine::Storage* storage = nullptr);

/// Renames a file that cannot be read to `<path>.corrupt`, so that the next write does not destroy it.
void SetAside(const QString& path);

} // namespace host
