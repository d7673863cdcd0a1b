#pragma once

#include "platform/engine/storage/Storage.h"

#include <QByteArray>
#include <QString>

namespace host {

/// Replaces the file in one step, readable by its owner only, creating its folder. Warns and gives false on failure,
/// and tells `storage` whether the device kept the file or refused it for want of room. Unless it waits for the disk,
/// the new file outlasts a kill of the game but maybe not a power cut.
bool WritePrivateFile(const QString& path, const QByteArray& bytes, engine::Storage* storage = nullptr,
                      bool waitForDisk = true);

/// A file written beside `path`, readable by its owner only, and then put in its place in one step that takes no room,
/// or removed: for a write that is kept together with another. It tells `storage` as `WritePrivateFile` does.
class StagedFile {
public:
    StagedFile(const QString& path, const QByteArray& bytes, engine::Storage* storage);
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    /// Removes it unless it was put in place.
    ~StagedFile();

    bool IsWritten() const { return !written_.isEmpty(); }
    /// Renames it over `path`, and tells whether it could.
    bool Place();

private:
    QString path_;
    QString written_;
    engine::Storage* storage_;
};

/// A gathered write in two steps, for `Storage::Stage`: `bytes` are written beside `path` now, and then put in its
/// place, after which `placed` runs, or dropped. `undo` runs instead wherever the file is not put in place, and at once
/// with none given if the write is refused.
std::optional<engine::Storage::Staged> Staged(const QString& path, const QByteArray& bytes, engine::Storage* storage,
                                              std::function<void()> placed, const std::function<void()>& undo);

/// Waits until the file, and its name in its folder, are on the disk.
void SyncToDisk(const QString& path);

/// Renames a file that cannot be read to `<path>.corrupt`, so that the next write does not destroy it.
void SetAside(const QString& path);

} // namespace host
