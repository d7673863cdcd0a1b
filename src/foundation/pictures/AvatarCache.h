#pragma once

#include <QDir>
#include <QImage>

namespace Vantrel {

/// The folder of downloaded profile pictures, each a JPEG named by its `CachedPicFileName`.
class AvatarCache {
public:
    explicit AvatarCache(const QString& dataFolder) : folder_(dataFolder + "/AvatarCache") {}

    QString PathOf(const QString& fileName) const { return folder_.filePath(fileName); }
    bool Contains(const QString& fileName) const { return folder_.exists(fileName); }
    /// Leaves an existing file as it is. Tells whether it wrote one.
    bool Save(const QString& fileName, const QImage& texture);

private:
    QDir folder_;
};

} // namespace Vantrel
