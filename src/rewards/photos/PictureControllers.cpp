/*
 * Carries a photo from the shutter to the saved picture. The photographer's photo goes to the
 * preview, and a kept one goes on to the encoder, whose bytes go to the saver. The image itself
 * waits in a queue meanwhile, because the saver reports only success or failure and the photo
 * stream needs the picture.
 */
#include "rewards/photos/PictureControllers.h"

#include "core/encoding/TextureEncoder.h"
#include "core/progress/ReactiveGameProgress.h"
#include "foundation/preferences/Toggles.h"
#include "rewards/missions/MissionsProgressComputer.h"
#include "rewards/photos/PictureSavers.h"

#include <algorithm>

namespace Zorbel::Rewards {
namespace {

bool CountsPictures(const MissionDefinition& mission) {
    return mission.category == MissionCategory::PictureCount;
}

} // namespace

void PicturePreviewController::SavePicture() {
    const QImage picture = current_.Value();
    // Cleared before the photo is passed on, so that a second press finds a null image and emits
    // nothing. The copy above keeps the picture alive until then.
    current_.Set({});
    if (!picture.isNull())
        validated_.OnNext(picture);
}

PictureTakerController::PictureTakerController(IPhotographer& photographer, IPicturePreviewController& preview,
                                               rx::IScheduler& saveScheduler, ITextureEncoder& encoder,
                                               IPictureSaver& saver, const SelectedShopMask& selectedMask,
                                               const Vantrel::MissionsToggle& missionsToggle,
                                               const IMissionsProgressComputer& missions,
                                               ReactiveGameProgress& progress, const MissionMap& missionMap)
    : photographer_(photographer), selectedMask_(selectedMask), progress_(progress),
      hasPictureMission_(missionsToggle.Enabled() &&
                         std::ranges::any_of(missions.GetCurrentMissions(progress, missionMap), CountsPictures)) {
    photographer.PhotoTaken().Subscribe(life_, [&preview](const QImage& photo) { preview.PreviewPicture(photo); });
    // In the next frame, so that the button does not wait for the encoder.
    preview.PictureValidated().Delay(saveScheduler, {}).Subscribe(life_, [this, &encoder](const QImage& photo) {
        // Queued before it is encoded, so that the photo is already there should the result arrive
        // within the call.
        takenPhotos_.push(photo);
        encoder.Encode(photo);
    });
    encoder.TextureEncoded().Subscribe(life_, [&saver](const QByteArray& bytes) { saver.SavePicture(bytes); });
    saver.PictureSaved().Subscribe(life_, [this](bool saved) { OnSaveEnded(saved); });
}

// Only a buyable mask blocks the shutter. One that is locked without a price does not.
void PictureTakerController::TakePhoto() {
    if (!selectedMask_.HasValue() || selectedMask_.Value().isBuyable)
        return;
    photographer_.TakePhoto();

    const QString& mask = selectedMask_.Value().id;
    // The mask is recorded when the photo is taken, whether or not the child keeps it, and at most
    // once.
    if (hasPictureMission_ && !progress_.picturedMasks.Contains(mask))
        progress_.picturedMasks.Add(mask);
}

// Results are matched to photos by order alone, so each save must report once, failures included.
// With A and B queued, a failure followed by a success drops A and publishes B.
void PictureTakerController::OnSaveEnded(bool saved) {
    if (takenPhotos_.empty())
        return;
    const QImage photo = std::move(takenPhotos_.front());
    takenPhotos_.pop();
    if (saved)
        photoStream_.OnNext(photo);
}

} // namespace Zorbel::Rewards
