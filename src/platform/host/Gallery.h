#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace host {

/// The device's photo gallery.
class IGallery {
public:
    /// Receives what went wrong, or nothing on success.
    using Completion = std::function<void(const std::optional<QString>& error)>;

    virtual ~IGallery() = default;

    /// Adds an encoded image to an album. `done` is called before this returns.
    virtual void SaveImage(const QByteArray& bytes, const QString& album, const QString& fileName,
                           const Completion& done) = 0;
    virtual void OpenGallery() = 0;
};

} // namespace host
