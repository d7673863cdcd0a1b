#pragma once

#include "foundation/popups/Popup.h"
#include "ui/pickers/TimeSlider.h"

namespace engine {
class Clock;
}

namespace Zorbel {

class ILocaleDateTimeFormatter;

/// Chooses a reminder's time of day on the language's clock.
class RemindersPopup : public Vantrel::EditablePopup<QDateTime> {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::TimeSlider*, form)

public:
    static constexpr char kBlueprint[] = "ui/reminders/RemindersPopup.qml";

    /// The additional information is the `ReminderDefinition`.
    void SetFormsValue(const QDateTime& time, const QVariantList& additionalInformation) override;
    QDateTime GetFormsValue() const override { return form()->CurrentTime().Value(); }

private:
    engine::Injected<ILocaleDateTimeFormatter> dateTimeFormatter_{this};
    engine::Injected<engine::Clock> clock_{this};
};

} // namespace Zorbel
