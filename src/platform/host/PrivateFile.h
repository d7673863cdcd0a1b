#pragma once

#include <QByteArray>
#include <QString>

namespace engine {
class Storage;
}

namespace host {

/// Replaces the file in one step, readable by its owner only, creating its folder. Warns and gives false on failure,
/// and tells `storage` whether the device kept the file or refused it for want of room. Unless it waits for the disk,
/// the new file outlasts a kill of the game but maybe not a power cut.
bool WritePrivateFile(const QString& path, const QByteArray& bytes, engine::Storage* storage = nullptr,
                      bool waitForDisk = true);

/// Waits until the file, and its name in its folder, are on the disk.
void SyncToDisk(const QString& path);

/// Renames a file that cannot be read to `<path>.corrupt`, so that the next write does not destroy it.
void SetAside(const QString& path);

} // namespace host
