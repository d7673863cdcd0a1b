#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Scheduler.h"
#include "platform/rx/Subject.h"
#include "rewards/missions/MissionMap.h"
#include "rewards/photobooth/ShopItemDescriptor.h"

#include <QImage>
#include <queue>

namespace Vantrel {
class MissionsToggle;
}
namespace Zorbel {
class ITextureEncoder;
class ReactiveGameProgress;
} // namespace Zorbel

namespace Zorbel::Rewards {

class IMissionsProgressComputer;
class IPictureSaver;

/// Takes the picture that the child sees.
class IPhotographer {
public:
    virtual ~IPhotographer() = default;

    virtual rx::Observable<QImage> PhotoTaken() const = 0;
    /// Emits nothing if the picture cannot be read.
    virtual void TakePhoto() = 0;
};

/// A photo that waits for the child's verdict.
class IPicturePreviewController {
public:
    virtual ~IPicturePreviewController() = default;

    virtual void PreviewPicture(const QImage& picture) = 0;
    virtual void SavePicture() = 0;
    virtual void RetakePicture() = 0;
    /// A null image while none waits.
    virtual const rx::ReadOnlyReactiveProperty<QImage>& CurrentPicture() const = 0;
    virtual rx::Observable<QImage> PictureValidated() const = 0;
};

/// Each picture gets one verdict.
class PicturePreviewController final : public IPicturePreviewController {
public:
    void PreviewPicture(const QImage& picture) override { current_.Set(picture); }
    void SavePicture() override;
    void RetakePicture() override { current_.Set({}); }
    const rx::ReadOnlyReactiveProperty<QImage>& CurrentPicture() const override { return current_; }
    rx::Observable<QImage> PictureValidated() const override { return validated_; }

private:
    rx::ReactiveProperty<QImage> current_;
    rx::Subject<QImage> validated_;
};

/// The shutter.
class IPictureTakerController {
public:
    virtual ~IPictureTakerController() = default;

    /// Does nothing while the selected mask is one to be bought.
    virtual void TakePhoto() = 0;
};

using SelectedShopMask = rx::ReadOnlyReactiveProperty<ShopMaskDescriptor>;

/// Leads each photo from the photographer to the preview and, if the child keeps it, through the encoder to the saver.
/// While a picture mission runs, it records the masks that have been photographed.
class PictureTakerController final : public IPictureTakerController {
public:
    PictureTakerController(IPhotographer& photographer, IPicturePreviewController& preview,
                           rx::IScheduler& saveScheduler, ITextureEncoder& encoder, IPictureSaver& saver,
                           const SelectedShopMask& selectedMask, const Vantrel::MissionsToggle& missionsToggle,
                           const IMissionsProgressComputer& missions, ReactiveGameProgress& progress,
                           const MissionMap& missionMap);

    void TakePhoto() override;
    /// The photos that have been saved.
    rx::Observable<QImage> PhotoStream() const { return photoStream_; }

private:
    void OnSaveEnded(bool saved);

    IPhotographer& photographer_;
    const SelectedShopMask& selectedMask_;
    ReactiveGameProgress& progress_;
    bool hasPictureMission_;
    /// With the saver, oldest first.
    std::queue<QImage> takenPhotos_;
    rx::Subject<QImage> photoStream_;
    rx::Lifetime life_;
};

} // namespace Zorbel::Rewards
