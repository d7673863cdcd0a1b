#include "core/mask/MaskViewerPresenter.h"

#include "core/assets/AssetLoader.h"
#include "core/items/ItemSelectors.h"
#include "foundation/camera/Detectors.h"

namespace Zorbel {

ZORBEL_QML_TYPE(MaskViewerPresenter);

void MaskViewerPresenter::Created() {
    const auto loadLook = [this](const IMaskDescriptor* mask) {
        const bool worn = mask && mask->MaskBlueprint().IsSet();
        return worn ? loader_->LoadAsset(mask->MaskBlueprint()) : rx::Return<const engine::BlueprintData*>(nullptr);
    };
    // Switching drops the load of a mask that is no longer the selected one.
    maskSelector_->SelectedMask().Select(loadLook).Switch().Subscribe(
        Life(), [this](const engine::BlueprintData* look) { ShowMask(look); });
}

void MaskViewerPresenter::ShowMask(const engine::BlueprintData* look) {
    if (engine::Node* old = std::exchange(currentMask_, nullptr))
        old->Destroy();
    if (!look)
        return;
    currentMask_ = &Instantiate("core/mask/MaskRig.qml", maskContainer());
    currentMask_->setProperty("look", look->fields);
    FollowFace();
}

void MaskViewerPresenter::FollowFace() {
    // Not before the first mask: the detector works only while someone listens.
    if (std::exchange(followsFace_, true))
        return;
    faceDetector_->DetectionResult().Subscribe(Life(), [this](const Vantrel::FaceDetectorResult& face) {
        if (currentMask_)
            maskPositionComputer_.ComputeMaskPosition(face, *currentMask_);
    });
}

} // namespace Zorbel
