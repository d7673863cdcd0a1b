/*
 * Declares the node that keeps the selected mask on the face. A new selection is loaded and shown
 * in place of the old one, and a single subscription to the detector moves whichever mask is
 * current.
 */
#pragma once

#include "core/mask/MaskPositionComputer.h"
#include "platform/engine/nodes/Node.h"

namespace engine {
struct BlueprintData;
}
namespace Vantrel {
class IFaceDetector;
}

namespace Zorbel {

template <class T>
class IAssetLoaderT;
class IMaskSelector;

/// Shows the selected mask on the child's face. Use it as `MaskViewer`.
class MaskViewerPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QQuickItem*, maskContainer)

    void Created() override;
    // Null takes the present mask off and puts none on.
    void ShowMask(const engine::BlueprintData* look);
    void FollowFace();

    engine::Injected<IMaskSelector> maskSelector_{this};
    engine::Injected<Vantrel::IFaceDetector> faceDetector_{this};
    engine::Injected<IAssetLoaderT<engine::BlueprintData>> loader_{this};
    MaskPositionComputer maskPositionComputer_;
    // Becomes null by itself if the mask is destroyed.
    QPointer<engine::Node> currentMask_;
    // Never reset, so changing masks does not add another subscription.
    bool followsFace_ = false;
};

} // namespace Zorbel
