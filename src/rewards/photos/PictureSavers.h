#pragma once

#include "platform/rx/Subject.h"

#include <QByteArray>
#include <QString>

namespace engine {
class Clock;
class Storage;
} // namespace engine
namespace host {
class IGallery;
}
namespace Zorbel {
class GalleryConfig;
}

namespace Zorbel::Rewards {

/// Keeps photos as files named after the local time. A name that is taken gets a number: none is ever overwritten.
class IPictureSaver {
public:
    virtual ~IPictureSaver() = default;

    /// For each picture, in order: whether it was saved.
    virtual rx::Observable<bool> PictureSaved() const = 0;
    virtual void SavePicture(const QByteArray& bytes) = 0;
};

/// Saves into the device's gallery, which decides the outcome, and keeps a copy in the game's own folder.
class GalleryPictureSaver final : public IPictureSaver {
public:
    GalleryPictureSaver(const GalleryConfig& config, host::IGallery& gallery, const engine::Clock& clock,
                        engine::Storage* storage)
        : config_(config), gallery_(gallery), clock_(clock), storage_(storage) {}

    rx::Observable<bool> PictureSaved() const override { return saved_; }
    void SavePicture(const QByteArray& bytes) override;

private:
    const GalleryConfig& config_;
    host::IGallery& gallery_;
    const engine::Clock& clock_;
    engine::Storage* storage_;
    rx::Subject<bool> saved_;
};

/// Saves into one folder, for a device without a gallery.
class HardDrivePictureSaver final : public IPictureSaver {
public:
    HardDrivePictureSaver(QString folder, const engine::Clock& clock) : folder_(std::move(folder)), clock_(clock) {}

    rx::Observable<bool> PictureSaved() const override { return saved_; }
    void SavePicture(const QByteArray& bytes) override;

private:
    QString folder_;
    const engine::Clock& clock_;
    rx::Subject<bool> saved_;
};

} // namespace Zorbel::Rewards
