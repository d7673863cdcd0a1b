#pragma once

#include "core/navigation/Transitions.h"
#include "platform/engine/nodes/Node.h"
#include "platform/rx/Subject.h"

namespace Zorbel {

/// Told when a scene has nothing to show, because its first screen could not be made.
class IEmptySceneListener {
public:
    virtual ~IEmptySceneListener() = default;
    virtual void NotifyNothingToShow() = 0;
};

/// The place in a scene where its screens are shown, one at a time, each in a frame that slides.
class NavigationRoot : public engine::Node {
    Q_OBJECT
    /// The name of the latest screen.
    ZORBEL_PROPERTY(QString, screen)
    /// Otherwise the screens fade, as suits those that lie over a camera picture.
    ZORBEL_PROPERTY(bool, slides, true)

public:
    /// Makes the screen and animates the change. If it cannot be made, the old one stays.
    void Show(const QString& name, const engine::Blueprint& blueprint, const ScreenTransitionAnimation& animation,
              const di::Installer& extraBindings);

    /// A new screen has become the current one.
    rx::Observable<rx::Unit> TransitionToNextScreenFinished() const { return finished_; }
    /// The frame of the current screen, if there is one yet.
    engine::Node* CurrentScreenObject() const { return current_; }
    bool IsChanging() const { return landing_; }

private:
    engine::Routine LaunchTransition(ScreenTransitionAnimation animation);
    void SetNewScreen();

    QPointer<engine::Node> current_;
    QPointer<engine::Node> landing_;
    rx::Subject<> finished_;
    rx::Subscription change_;
    int requests_ = 0;
};

} // namespace Zorbel
