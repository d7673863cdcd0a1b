/*
 * Reports a press of the home button to analytics and then asks the navigation state machine to go
 * home. The presenter forwards its click signal to the controller, whose subject passes the event
 * to a logger bound beside it.
 */
#include "core/analytics/AnalyticsEventEmitter.h"
#include "core/animation/AbstractIntroOutroPresenter.h"
#include "core/lifecycle/GlobalAnalyticsEvent.h"
#include "core/scenes/ZorbelNavigation.h"

namespace Zorbel {

class BackToHomeController final : public IAnalyticsEventEmitter<GlobalAnalyticsEvent> {
public:
    explicit BackToHomeController(ZorbelNavigationStateMachine& scenes) : scenes_(scenes) {}

    void OnHomeClicked() {
        // Emitted ahead of the navigation event, so subscribers hear of the click before the state
        // machine starts to leave the scene.
        events_.OnNext(GlobalAnalyticsEvent::ScreenEngagement_GoToHome);
        scenes_.HandleEvent(ZorbelNavigationEvents::GoToHome);
    }
    rx::Observable<GlobalAnalyticsEvent> AnalyticsEventOccurred() const override { return events_; }

private:
    ZorbelNavigationStateMachine& scenes_;
    rx::Subject<GlobalAnalyticsEvent> events_;
};

/// The home button that several screens share.
class BackToHomePresenter : public AbstractIntroOutroPresenter {
    Q_OBJECT

Q_SIGNALS:
    void homeClicked();

private:
    void Install(di::Container& container) override {
        container.Bind<BackToHomeController>().As<IAnalyticsEventEmitter<GlobalAnalyticsEvent>>();
        // Nothing in this class asks for the logger, so it has to be created eagerly to be there
        // when a click comes.
        container.Bind<AnalyticsEventsLogger<GlobalAnalyticsEvent>>().Eager();
    }

    void Start() override {
        AbstractIntroOutroPresenter::Start();
        On(&BackToHomePresenter::homeClicked, [this] { controller_->OnHomeClicked(); });
    }

    engine::Injected<BackToHomeController> controller_{this};
};

ZORBEL_QML_TYPE(BackToHomePresenter);

} // namespace Zorbel

#include "BackToHome.moc"
