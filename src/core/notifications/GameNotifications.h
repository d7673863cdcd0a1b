#pragma once

#include "platform/rx/Observable.h"

#include <QString>
#include <memory>

namespace di {
class Container;
}
namespace engine {
class Clock;
}
namespace Vantrel {
class ICurrentLanguageProvider;
class INotificationScheduler;
class IProfile;
class IProfileFacade;
class IRemindersFacade;
} // namespace Vantrel

namespace Zorbel {

class GlobalFlavourProvider;

/// The text of every daily reminder's notification; its title is the game's name.
inline constexpr char kReminderTextId[] = "reminders/notification";

/// Keeps the reminders scheduled on the device in step with the account and the language. The daily ones are those
/// that Settings → Reminders shows on, scheduled again for each account that comes (a login, one that takes kept
/// records back, the restore at a start) and at each change of language; the logout cancels them. The child is called
/// back after 3 and after 7 days away, unless the parents have a daily reminder on.
class ZorbelReminderNotificationScheduler {
public:
    /// `reminders` gives each account's facade, and null while there is none.
    ZorbelReminderNotificationScheduler(const rx::Observable<std::shared_ptr<Vantrel::IRemindersFacade>>& reminders,
                                        Vantrel::INotificationScheduler& scheduler,
                                        const Vantrel::ICurrentLanguageProvider& languages,
                                        const GlobalFlavourProvider& flavours, const engine::Clock& clock);

private:
    void Reschedule(bool wanted);
    void ScheduleDaily();
    void ReadTexts();

    Vantrel::INotificationScheduler& scheduler_;
    const Vantrel::ICurrentLanguageProvider& languages_;
    const GlobalFlavourProvider& flavours_;
    const engine::Clock& clock_;
    QString title_;
    QString body_;
    QString dailyText_;
    bool awayWanted_ = true;
    std::shared_ptr<Vantrel::IRemindersFacade> account_;
    rx::Lifetime lifetime_;
};

/// Reminds the parents to replace a brush head. The time of each child's reminder is stored with the account, and
/// each account that comes has its children's reminders scheduled as stored. At a change of language, the reminders
/// scheduled for the account's children are scheduled again at their time, in the new language.
class BrushReplacementNotificationScheduler {
public:
    /// `profiles` gives each account's facade, and null while there is none.
    BrushReplacementNotificationScheduler(const rx::Observable<std::shared_ptr<Vantrel::IProfileFacade>>& profiles,
                                          Vantrel::INotificationScheduler& scheduler,
                                          const GlobalFlavourProvider& flavours,
                                          const Vantrel::ICurrentLanguageProvider& languages,
                                          const engine::Clock& clock);

    /// For three months from now, in place of the profile's earlier reminder; stored during the call, as one change
    /// with whatever is being written around it.
    void ScheduleNotification(Vantrel::IProfile& profile);

private:
    void ScheduleKept();
    void Schedule(Vantrel::IProfile& profile, const QDateTime& time);

    Vantrel::INotificationScheduler& scheduler_;
    const GlobalFlavourProvider& flavours_;
    const Vantrel::ICurrentLanguageProvider& languages_;
    const engine::Clock& clock_;
    std::shared_ptr<Vantrel::IProfileFacade> account_;
    rx::Lifetime lifetime_;
};

/// Binds `INotificationScheduler` and the two schedulers above; the first sets to work when the container starts.
void NotificationsInstaller(di::Container& container);

} // namespace Zorbel
