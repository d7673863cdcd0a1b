/*
 * Shows the streak count and opens a popup when it is clicked. The click goes from the presenter
 * to the injected controller, which is the decorator around the one that creates popups. The
 * opening is logged in the decorator and the closing event is handed to the popup, so the
 * presenter deals with neither.
 */
#include "core/streak/StreakHUD.h"

#include "core/analytics/AnalyticsEventLogger.h"
#include "core/lifecycle/GlobalAnalyticsEvent.h"
#include "core/popups/PopupFactory.h"

namespace Zorbel {
namespace {

using enum GlobalAnalyticsEvent;
using EventLogger = IAnalyticsEventLogger<GlobalAnalyticsEvent>;

class StreakHUDController : public IStreakHUDController {
public:
    StreakHUDController(IPopupFactory& popups, EventLogger& logger) : popups_(popups), logger_(logger) {}

    void DisplayStreakPopup(const engine::Blueprint& popup, engine::Node& owner) override {
        // Nothing here keeps hold of the popup, so the event for its closing has to be given to it
        // at creation.
        popups_.Create(popup, &owner, logger_.GetEvent(ScreenEngagement_CloseBrushingStreakPopup));
    }
    void DisplayNoInternetPopup(const engine::Blueprint& popup, engine::Node& owner) override {
        popups_.Create(popup, &owner, logger_.GetEvent(ScreenEngagement_CloseNoInternetPopup));
    }

private:
    IPopupFactory& popups_;
    EventLogger& logger_;
};

class StreakHUDAnalyticsDecorator : public IStreakHUDController {
public:
    StreakHUDAnalyticsDecorator(IStreakHUDController& controller, EventLogger& logger)
        : controller_(controller), logger_(logger) {}

    void DisplayStreakPopup(const engine::Blueprint& popup, engine::Node& owner) override {
        // The popup comes first: if creating it throws, no opening is logged.
        controller_.DisplayStreakPopup(popup, owner);
        logger_.LogEvent(ScreenEngagement_OpenBrushingStreakPopup);
    }
    void DisplayNoInternetPopup(const engine::Blueprint& popup, engine::Node& owner) override {
        controller_.DisplayNoInternetPopup(popup, owner);
        logger_.LogEvent(ScreenEngagement_OpenNoInternetPopup);
    }

private:
    IStreakHUDController& controller_;
    EventLogger& logger_;
};

} // namespace

void StreakHUDInstaller(di::Container& container) {
    container.Bind<StreakHUDController>().As<IStreakHUDController>();
    // Wraps the binding made above. Whoever asks for the interface gets the decorator, whose own
    // `controller` is the plain one.
    container.Decorate<IStreakHUDController, StreakHUDAnalyticsDecorator>();
}

/// The counter of days brushed in a row.
class StreakHUDPresenter : public engine::Node {
    Q_OBJECT
    /// The path of the popup that tells more.
    ZORBEL_PROPERTY(QString, streakPopup)
    ZORBEL_PROPERTY(QString, streakText)
    ZORBEL_PROPERTY(bool, known)

Q_SIGNALS:
    void clicked();

private:
    void Install(di::Container& container) override { StreakHUDInstaller(container); }

    void Created() override {
        // Zero is a known streak and shows as "0". Only a negative count, such as -1, shows "-"
        // and sends a click to the other popup. `known` must be set before the text, which is
        // chosen by it.
        known.Set(*streakCount_ >= 0);
        streakText.Set(known() ? QString::number(*streakCount_) : "-");
        // Both properties are read at the click and not now, so a popup path that is set after
        // creation still counts.
        On(&StreakHUDPresenter::clicked, [this] {
            if (known())
                controller_->DisplayStreakPopup(streakPopup(), *this);
            else
                controller_->DisplayNoInternetPopup("core/streak/NoInternetPopup.qml", *this);
        });
    }

    engine::Injected<int> streakCount_{this, kStreakCount};
    engine::Injected<IStreakHUDController> controller_{this};
};
ZORBEL_QML_TYPE(StreakHUDPresenter);

} // namespace Zorbel

#include "StreakHUD.moc"
