/*
 * Mounts a small tmpfs for the player's data and a larger one inside it for the service, and fills
 * the small one by growing a single file.
 */
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <sys/mount.h>

namespace Zorbel::Testing {
namespace {

// Room for the downloaded worlds and a little more.
constexpr char kSize[] = "size=48m";
constexpr char kFiller[] = "/filler";

bool Mount(const QString& folder, const char* options) {
    return QDir().mkpath(folder) && mount("tmpfs", QFile::encodeName(folder), "tmpfs", 0, options) == 0;
}

} // namespace

SmallDisk::SmallDisk() {
    // The outer mount comes first, or it would cover the inner one; the destructor detaches them
    // in the opposite order.
    mounted_ = Mount(folder_.path(), kSize) && Mount(DataFolder() + "/service", "size=1g");
}

SmallDisk::~SmallDisk() {
    for (const QString& folder : {DataFolder() + "/service", folder_.path()})
        umount2(QFile::encodeName(folder), MNT_DETACH);
}

void SmallDisk::Fill(qint64 room) {
    QFile filler(folder_.path() + kFiller);
    filler.open(QIODevice::Append | QIODevice::Unbuffered);
    // A file system hands out whole pages.
    for (const qint64 block : {qint64{1} << 20, qint64{4096}}) {
        // Large blocks go first until one no longer fits whole; the small ones then use up the
        // rest.
        const QByteArray bytes(block, 'x');
        while (filler.write(bytes) == block) {
        }
    }
    filler.resize(std::max(qint64{0}, filler.size() - room));
}

void SmallDisk::Free() {
    QFile::remove(folder_.path() + kFiller);
}

} // namespace Zorbel::Testing
