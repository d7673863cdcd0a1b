/*
 * Settles the album and the file pattern by flavour once, in the constructor, so a later change of
 * flavour needs a new config. The paths are only composed here, and no folder is created.
 */
#include "core/gallery/GalleryConfig.h"

#include "foundation/preferences/Toggles.h"
#include "foundation/text/Format.h"
#include "platform/host/Application.h"

#include <QDir>

namespace Zorbel {

GalleryConfig::GalleryConfig(const Vantrel::AppFlavourToggle& toggle, const host::IApplication& application)
    : galleryFolder_(toggle.IsPipsoKidsBuild() ? "pipso kids by Halvenco" : "Halvenco Zorbel"),
      fileFormat_(toggle.IsPipsoKidsBuild() ? "PipsoKids-{0}.jpg" : "HalvencoZorbel-{0}.jpg"),
      dataFolder_(application.DataFolder()) {}

QString GalleryConfig::FileNameAt(const QDateTime& localTime) const {
    // 14:05:09 on 3 March 2024 fills {0} with "2024-03-03_14-05-09", which has no colons to
    // trouble a file system.
    return Vantrel::Format(fileFormat_, {localTime.toString(kTimeFormat)});
}

QString GalleryConfig::PersistentGalleryFolder() const {
    return QDir(dataFolder_).filePath(galleryFolder_);
}

QString GalleryConfig::PersistentGalleryPathFor(const QString& file) const {
    return QDir(PersistentGalleryFolder()).filePath(file);
}

} // namespace Zorbel
