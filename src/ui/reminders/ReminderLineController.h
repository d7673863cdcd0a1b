#pragma once

#include "backend/transport/account/NotificationType.h"
#include "core/analytics/AnalyticsEventLogger.h"
#include "core/locale/LocaleDateTimeFormatter.h"
#include "platform/host/Device.h"

#include <QDateTime>

namespace engine {
class Storage;
}

namespace Vantrel {
class ICurrentLanguageProvider;
class INotificationScheduler;
class IRemindersFacade;
} // namespace Vantrel

namespace Zorbel {

class GlobalFlavourProvider;

/// What the rows of a `ReminderList` report to.
class IReminderLineController {
public:
    virtual ~IReminderLineController() = default;

    virtual void EditNotificationTime(Vantrel::NotificationType type, bool isActive, const QDateTime& time) = 0;
    virtual void ChangeNotificationState(Vantrel::NotificationType type, bool isActive, const QDateTime& time) = 0;
    /// Stores the reminder with `schedule`, which calls one of the two above, as one change that is kept whole or not
    /// at all. Also at the setting up of each row.
    virtual void Save(const QDateTime& time, Vantrel::NotificationType type, bool active,
                      const std::function<void()>& schedule) = 0;
};

/// Keeps the device's daily notifications and the account's stored reminders as the rows show them.
class ReminderLineController : public IReminderLineController {
public:
    ReminderLineController(Vantrel::INotificationScheduler& scheduler, Vantrel::IRemindersFacade& remindersFacade,
                           const Vantrel::ICurrentLanguageProvider& languages, const GlobalFlavourProvider& flavours,
                           engine::Storage& storage);

    void EditNotificationTime(Vantrel::NotificationType type, bool isActive, const QDateTime& time) override;
    void ChangeNotificationState(Vantrel::NotificationType type, bool isActive, const QDateTime& time) override;
    void Save(const QDateTime& time, Vantrel::NotificationType type, bool active,
              const std::function<void()>& schedule) override;

private:
    Vantrel::INotificationScheduler& scheduler_;
    Vantrel::IRemindersFacade& remindersFacade_;
    engine::Storage& storage_;
    QString applicationName_;
    QString notificationBody_;
};

/// Logs each change under the name of a feature's event, lengthened by the reminder and its time:
///
///     container.Decorate<IReminderLineController, ReminderLineAnalyticsDecorator<MyEvent>>(MyEvent::EditReminder);
template <class Event>
class ReminderLineAnalyticsDecorator : public IReminderLineController {
public:
    ReminderLineAnalyticsDecorator(IReminderLineController& controller, Event editEventType,
                                   IAnalyticsEventLogger<Event>& logger, const host::IDevice& device)
        : controller_(controller), editEventType_(editEventType), logger_(logger), device_(device) {}

    void EditNotificationTime(Vantrel::NotificationType type, bool isActive, const QDateTime& time) override {
        if (isActive)
            Log(type, isActive, time);
        controller_.EditNotificationTime(type, isActive, time);
    }
    void ChangeNotificationState(Vantrel::NotificationType type, bool isActive, const QDateTime& time) override {
        Log(type, isActive, time);
        controller_.ChangeNotificationState(type, isActive, time);
    }
    void Save(const QDateTime& time, Vantrel::NotificationType type, bool active,
              const std::function<void()>& schedule) override {
        controller_.Save(time, type, active, schedule);
    }

private:
    void Log(Vantrel::NotificationType type, bool isActive, const QDateTime& time) {
        auto record = logger_.GetEvent(editEventType_);
        if (record) {
            record->eventName += "_" + data::EnumName(type) + "_" + GeneralDateTime(time, device_.Locale()) +
                                 (isActive ? "_ACTIVATE" : "_DEACTIVATE");
        }
        logger_.LogEvent(record);
    }

    IReminderLineController& controller_;
    Event editEventType_;
    IAnalyticsEventLogger<Event>& logger_;
    const host::IDevice& device_;
};

} // namespace Zorbel
