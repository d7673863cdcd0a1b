#pragma once

#include "platform/engine/nodes/Node.h"

namespace Zorbel::Rewards {

class IMissionsSceneController;

/// The frame around the missions and the medals. It is entered with a `MissionsPayload`.
class MissionsScenePresenter : public engine::Node {
    Q_OBJECT

Q_SIGNALS:
    void backClicked();
    void missionsClicked();
    void medalsClicked();
    /// For the blueprint to celebrate: the diamonds are in the progress already.
    void rewardPaid(int diamonds, QQuickItem* from);

private:
    void Install(di::Container& container) override;
    void Start() override;

    engine::Injected<IMissionsSceneController> controller_{this};
};

} // namespace Zorbel::Rewards
