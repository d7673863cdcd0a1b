#pragma once

#include "backend/session/IRemindersFacade.h"
#include "platform/engine/nodes/Node.h"

namespace Zorbel {

/// A row for each of the `DailyReminders`, reporting to the container's `IReminderLineController`. Blueprints use
/// ReminderList.qml.
class ReminderList : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QQuickItem*, remindersGroup)

public:
    /// A kind that is not among the `known` starts at its default time.
    void Fill(const std::vector<Vantrel::DailyReminder>& known, bool activeByDefault);
};

} // namespace Zorbel
