/*
 * Saves pictures as files under one folder, and opens that folder through the launcher. SaveImage
 * reports its outcome through `done`, once and before it returns, with no value for success.
 */
#include "platform/host/desktop/DesktopGallery.h"

#include "platform/host/Permissions.h"
#include "platform/host/PrivateFile.h"
#include "platform/host/desktop/DesktopLinks.h"

#include <QDir>

namespace host {
namespace {

// Keeps a picture exactly one album below the folder: "..", "a/b" and hidden names such as ".x"
// are refused.
bool IsPlainName(const QString& name) {
    return !name.isEmpty() && !name.startsWith('.') && !name.contains('/');
}

} // namespace

void DesktopGallery::SaveImage(const QByteArray& bytes, const QString& album, const QString& fileName,
                               const Completion& done) {
    if (!permissions_.IsGranted(Permission::Gallery))
        done("The gallery permission is not granted");
    else if (!IsPlainName(album) || !IsPlainName(fileName))
        done("The album and the file need plain names");
    else if (!WritePrivateFile(folder_ + '/' + album + '/' + fileName, bytes, storage_))
        done("The picture could not be written");
    else
        done(std::nullopt);
}

void DesktopGallery::OpenGallery() {
    // The folder may not exist before the first picture is saved.
    QDir().mkpath(folder_);
    launcher_.OpenFolder(folder_);
}

} // namespace host
