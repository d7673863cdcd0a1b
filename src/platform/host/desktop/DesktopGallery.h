/*
 * Declares the folder gallery, which borrows the permissions and the launcher.
 */
#pragma once

#include "platform/host/Gallery.h"

namespace engine {
class Storage;
}

namespace host {

class DesktopLauncher;
class IPermissions;

/// A gallery that is a folder, with a subfolder for each album.
class DesktopGallery : public IGallery {
public:
    // The permissions, the launcher and any storage are kept by reference or pointer, so they must
    // outlive the gallery. The storage is handed on with each picture written, and may be null.
    DesktopGallery(QString folder, const IPermissions& permissions, DesktopLauncher& launcher,
                   engine::Storage* storage = nullptr)
        : folder_(std::move(folder)), permissions_(permissions), launcher_(launcher), storage_(storage) {}

    void SaveImage(const QByteArray& bytes, const QString& album, const QString& fileName,
                   const Completion& done) override;
    void OpenGallery() override;

    const QString& Folder() const { return folder_; }

private:
    QString folder_;
    const IPermissions& permissions_;
    DesktopLauncher& launcher_;
    engine::Storage* storage_;
};

} // namespace host
