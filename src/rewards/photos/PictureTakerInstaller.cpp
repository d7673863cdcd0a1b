/*
 * Wires the photo booth's picture taking into a container and wraps the saver and the two
 * controllers as it goes. A tap meets the analytics wrapper first, which logs it and then forwards
 * to the real controller. A kept picture goes from the preview's side to the saver, whose wrapper
 * runs the save under the storage notice. The wrappers own nothing: they hold references, so what
 * they wrap, the logger and the mask must outlive them.
 */
#include "rewards/photos/PictureTakerInstaller.h"

#include "core/encoding/TextureEncoder.h"
#include "core/gallery/GalleryConfig.h"
#include "platform/di/Container.h"
#include "rewards/missions/MissionsProgressComputer.h"
#include "rewards/photobooth/SelectorControllers.h"
#include "rewards/photobooth/ShopPhotoBoothAnalyticsEvent.h"
#include "rewards/photos/PictureControllers.h"
#include "rewards/photos/PictureSavers.h"
#include "ui/errors/StorageFullNotice.h"

namespace Zorbel::Rewards {
namespace {

using enum ShopPhotoBoothAnalyticsEvent;

class PictureTakerAnalyticsDecorator final : public IPictureTakerController {
public:
    PictureTakerAnalyticsDecorator(IPictureTakerController& inner, PhotoBoothEventLogger& logger,
                                   const SelectedShopMask& mask)
        : inner_(inner), logger_(logger), mask_(mask) {}

    void TakePhoto() override {
        auto record = logger_.GetEvent(ScreenEngagement_TakePicture);
        // The mask's id goes in only if there is a record to write to, while the log call below is
        // made either way.
        if (record)
            record->eventName = mask_.Value().id;
        // Logged before the photo is asked for, so a tap counts even when the controller then
        // takes none, as with a mask that is for sale.
        logger_.LogEvent(record);
        inner_.TakePhoto();
    }

private:
    IPictureTakerController& inner_;
    PhotoBoothEventLogger& logger_;
    const SelectedShopMask& mask_;
};

class PicturePreviewAnalyticsDecorator final : public IPicturePreviewController {
public:
    PicturePreviewAnalyticsDecorator(IPicturePreviewController& inner, PhotoBoothEventLogger& logger,
                                     const SelectedShopMask& mask)
        : inner_(inner), logger_(logger), mask_(mask) {}

    void PreviewPicture(const QImage& picture) override { inner_.PreviewPicture(picture); }
    const rx::ReadOnlyReactiveProperty<QImage>& CurrentPicture() const override { return inner_.CurrentPicture(); }
    rx::Observable<QImage> PictureValidated() const override { return inner_.PictureValidated(); }

    void SavePicture() override {
        // The mask's id becomes part of the event's name here: "Shop_Kitten" gives the suffix
        // "_Shop_Kitten".
        logger_.LogEventWithSuffix(ScreenEngagement_SavePicture, '_' + mask_.Value().id);
        inner_.SavePicture();
    }
    void RetakePicture() override {
        logger_.LogEvent(ScreenEngagement_RetakePicture);
        inner_.RetakePicture();
    }

private:
    IPicturePreviewController& inner_;
    PhotoBoothEventLogger& logger_;
    const SelectedShopMask& mask_;
};

/// Saves each picture that the child keeps as a change of theirs: the family is told if the phone did not keep it.
class KeptPictureSaver final : public IPictureSaver {
public:
    KeptPictureSaver(IPictureSaver& inner, StorageFullNotice& notice) : inner_(inner), notice_(notice) {}

    // The outcome comes straight from the inner saver, so listeners hear its answer and not the
    // notice's.
    rx::Observable<bool> PictureSaved() const override { return inner_.PictureSaved(); }
    void SavePicture(const QByteArray& bytes) override {
        // The lambda holds `bytes` by reference, so it must run before this method returns.
        notice_.Keeps(nullptr, FamilyChange::Photo, [&] { inner_.SavePicture(bytes); });
    }

private:
    IPictureSaver& inner_;
    StorageFullNotice& notice_;
};

} // namespace

void PictureTakerInstaller(di::Container& container, int photoEncodingQuality) {
    container.BindInstance(container.Resolve<MaskSelectorController>().SelectedShopMask());
    container.Bind<JPGEncoder>(photoEncodingQuality).As<ITextureEncoder>();
    container.Bind<GalleryConfig>();
    container.Bind<GalleryPictureSaver>().As<IPictureSaver>();
    // Follows the binding that it wraps, so that whoever asks for an `IPictureSaver` gets the
    // gallery saver with the notice around it.
    container.Decorate<IPictureSaver, KeptPictureSaver>();
    MissionRulesInstaller(container);
    container.Bind<PicturePreviewController>().As<IPicturePreviewController>();
    container.Decorate<IPicturePreviewController, PicturePreviewAnalyticsDecorator>();
    container.Bind<PictureTakerController>().As<IPictureTakerController>();
    container.Decorate<IPictureTakerController, PictureTakerAnalyticsDecorator>();
}

} // namespace Zorbel::Rewards
