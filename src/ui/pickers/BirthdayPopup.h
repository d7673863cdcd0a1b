#pragma once

#include "foundation/popups/Popup.h"
#include "ui/pickers/TimeSlider.h"

namespace engine {
class Clock;
}

namespace Zorbel {

class ILocaleDateTimeFormatter;

/// Day, month and year on three wheels, in the language's order. An impossible or future date cannot be confirmed.
class BirthdayPopup : public Vantrel::EditablePopup<QDateTime> {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::TimeSlider*, form)
    /// How many years back the year wheel reaches.
    ZORBEL_PROPERTY(int, maxYear, 18)
    ZORBEL_PROPERTY(bool, valid, true)

public:
    static constexpr char kBlueprint[] = "ui/pickers/BirthdayPopup.qml";

    void SetFormsValue(const QDateTime& value, const QVariantList& additionalInformation = {}) override;
    QDateTime GetFormsValue() const override { return form()->CurrentTime().Value(); }

private:
    void Created() override;
    std::vector<TimeSlider::Column> Columns() const;

    engine::Injected<ILocaleDateTimeFormatter> dateTimeFormatter_{this};
    engine::Injected<Vantrel::ICurrentLanguageProvider> languages_{this};
    engine::Injected<engine::Clock> clock_{this};
};

} // namespace Zorbel
