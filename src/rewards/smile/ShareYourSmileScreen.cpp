/*
 * Turns the two clicks of a QML reward screen into events for the scene state machine. The
 * presenter's signals call an injected interface, which `Install` binds to the controller and then
 * wraps in the analytics decorator. A click is therefore logged first, then passed on, and the
 * controller raises the navigation event. Both layers hold references and no state of their own.
 */
#include "core/scenes/ZorbelNavigation.h"
#include "platform/engine/nodes/Node.h"
#include "rewards/flow/RewardNavigation.h"

namespace Zorbel::Rewards {

/// The two ways out of the reward scene. The photo booth's may be refused for want of a permission.
class IShareYourSmileScreen {
public:
    virtual ~IShareYourSmileScreen() = default;

    virtual void RequestHomeScene() = 0;
    virtual void RequestShopPhotoboothScene() = 0;
};

namespace {

// Each request becomes one event and returns nothing, so the presenter never learns here whether
// the scene changed.
class ShareYourSmileScreenController final : public IShareYourSmileScreen {
public:
    explicit ShareYourSmileScreenController(ZorbelNavigationStateMachine& scenes) : scenes_(scenes) {}

    void RequestHomeScene() override { scenes_.HandleEvent(ZorbelNavigationEvents::GoToHome); }
    void RequestShopPhotoboothScene() override { scenes_.HandleEvent(ZorbelNavigationEvents::GoToShopPhotobooth); }

private:
    ZorbelNavigationStateMachine& scenes_;
};

class ShareYourSmileScreenAnalytics final : public IShareYourSmileScreen {
public:
    ShareYourSmileScreenAnalytics(IShareYourSmileScreen& screen, RewardEventLogger& logger)
        : screen_(screen), logger_(logger) {}

    void RequestHomeScene() override {
        // Logged before the request is passed on, so the tap is on record even when the scene
        // change is then refused.
        logger_.LogEvent(RewardAnalyticsEvent::ScreenEngagement_GoToHome);
        screen_.RequestHomeScene();
    }
    void RequestShopPhotoboothScene() override {
        logger_.LogEvent(RewardAnalyticsEvent::ScreenEngagement_GoToPhotobooth);
        screen_.RequestShopPhotoboothScene();
    }

private:
    IShareYourSmileScreen& screen_;
    RewardEventLogger& logger_;
};

} // namespace

/// Offers a picture in the photo booth, or the way home.
class ShareYourSmileScreenPresenter : public engine::Node {
    Q_OBJECT

Q_SIGNALS:
    void homeClicked();
    void shopPhotoboothClicked();

private:
    void Install(di::Container& container) override {
        container.Bind<ShareYourSmileScreenController>().As<IShareYourSmileScreen>();
        // The decorator both takes and implements the interface: the presenter talks to it, and
        // its `screen_` is the controller bound above.
        container.Decorate<IShareYourSmileScreen, ShareYourSmileScreenAnalytics>();
    }

    void Created() override {
        On(&ShareYourSmileScreenPresenter::homeClicked, [this] { screen_->RequestHomeScene(); });
        On(&ShareYourSmileScreenPresenter::shopPhotoboothClicked, [this] { screen_->RequestShopPhotoboothScene(); });
    }

    engine::Injected<IShareYourSmileScreen> screen_{this};
};
ZORBEL_QML_TYPE(ShareYourSmileScreenPresenter);

} // namespace Zorbel::Rewards

#include "ShareYourSmileScreen.moc"
