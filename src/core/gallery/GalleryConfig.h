#pragma once

#include <QDateTime>

namespace host {
class IApplication;
}
namespace Vantrel {
class AppFlavourToggle;
}

namespace Zorbel {

/// Where the flavour keeps its photos, and what it calls them.
class GalleryConfig {
public:
    static constexpr char kTimeFormat[] = "yyyy-MM-dd_HH-mm-ss";

    GalleryConfig(const Vantrel::AppFlavourToggle& toggle, const host::IApplication& application);

    /// The name of the device's album.
    const QString& GalleryFolder() const { return galleryFolder_; }
    /// {0} stands for the time.
    const QString& FileFormat() const { return fileFormat_; }
    QString FileNameAt(const QDateTime& localTime) const;

    /// Where the game keeps its own copies.
    QString PersistentGalleryFolder() const;
    QString PersistentGalleryPathFor(const QString& file) const;

private:
    QString galleryFolder_;
    QString fileFormat_;
    QString dataFolder_;
};

} // namespace Zorbel
