#pragma once

#include <QDir>
#include <QImage>

namespace Vantrel {

/// The folder of downloaded profile pictures, each a JPEG named by its `CachedPicFileName`. Every loader of profile
/// pictures keeps its files here, so a picture downloaded by one is found by the others.
class AvatarCache {
public:
    explicit AvatarCache(const QString& dataFolder) : folder_(dataFolder + "/AvatarCache") {}

    QString Folder() const { return folder_.path(); }
    QString PathOf(const QString& fileName) const { return folder_.filePath(fileName); }
    bool Contains(const QString& fileName) const { return folder_.exists(fileName); }
    /// Leaves an existing file as it is. Tells whether it wrote one.
    bool Save(const QString& fileName, const QImage& texture);
    /// Deletes the folder with its files; the next save makes it again.
    void Clear() { folder_.removeRecursively(); }

private:
    QDir folder_;
};

} // namespace Vantrel
