#pragma once

#include <QString>
#include <QTemporaryDir>

namespace Zorbel::Testing {

/// A file system of its own, small enough to be filled: the phone's storage, for a Player's data folder. The local
/// service keeps its files there too, on a mount of their own, for the backend's disk is not the phone's.
class SmallDisk {
public:
    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// False where this process may not mount file systems.
    bool IsReady() const { return mounted_; }
    /// For `PlayerOptions::dataFolder`.
    QString DataFolder() const { return folder_.path() + "/data"; }

    /// Takes up every byte left but `room`.
    void Fill(qint64 room = 0);
    void Free();

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

} // namespace Zorbel::Testing
