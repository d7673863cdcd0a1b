#pragma once

#include "core/analytics/AnalyticsEventLogger.h"
#include "core/diagnostics/BuildInformation.h"
#include "core/timing/Timers.h"

namespace di {
class Container;
}

namespace Zorbel {

/// A place that shows the notes once. The names are the preference keys of the version it last showed.
DATA_ENUM(ReleaseNoteActivityLabel, lastUpdatedVersion_Home, lastUpdatedVersion_ParentalDashboard);

/// The version that the notes in ReleaseNotePopup.qml describe.
inline constexpr char kReleaseNotesVersion[] = "1.0.0";

/// Decides whether there is news since the last version seen.
class IReleaseNoteController {
public:
    virtual ~IReleaseNoteController() = default;

    /// False on a fresh installation.
    virtual bool ShouldDisplayReleaseNote() = 0;
    virtual void SetLastUpdatedVersion() = 0;
};

/// Binds the controller that a `ReleaseNotePresenter` asks. Without a label it shows nothing, and marks the notes as
/// seen in every place. Throws `std::invalid_argument` if `buildVersion` is not a version.
void ReleaseNoteInstaller(di::Container& container, std::optional<ReleaseNoteActivityLabel> label = {},
                          const QString& buildVersion = kReleaseNotesVersion);

/// Logs a feature's event, with how long the notes were open, when they are closed:
///
///     container.Decorate<IReleaseNoteController, ReleaseNoteAnalyticsDecorator<MyEvent>>(MyEvent::NotesConfirmed);
template <class Event>
class ReleaseNoteAnalyticsDecorator : public IReleaseNoteController {
public:
    ReleaseNoteAnalyticsDecorator(IReleaseNoteController& controller, Event eventType,
                                  IAnalyticsEventLogger<Event>& logger, engine::FrameLoop& loop,
                                  const IBuildInformation& buildInformation)
        : controller_(controller), eventType_(eventType), logger_(logger), buildInformation_(buildInformation),
          ticking_(SubscribeToTimer(TimerTicker(loop), timer_)) {
        timer_.Start();
    }

    bool ShouldDisplayReleaseNote() override { return controller_.ShouldDisplayReleaseNote(); }
    void SetLastUpdatedVersion() override {
        logger_.LogEvent(eventType_,
                         {{"duration", timer_.Elapsed().Value()}, {"version", buildInformation_.Version()}});
        controller_.SetLastUpdatedVersion();
    }

private:
    IReleaseNoteController& controller_;
    Event eventType_;
    IAnalyticsEventLogger<Event>& logger_;
    const IBuildInformation& buildInformation_;
    ElapsedTimer timer_;
    rx::Subscription ticking_;
};

} // namespace Zorbel
