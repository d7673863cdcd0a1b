#pragma once

#include "ui/forms/ErrorFeedback.h"

#include <QDateTime>

namespace engine {
class Clock;
}
namespace Vantrel {
class AppFlavourToggle;
}

namespace Zorbel {

class ILocaleDateTimeFormatter;
class IPopupFactory;

/// A profile form's birthday, chosen in a `BirthdayPopup`. In China it is mandatory; elsewhere it can be cleared.
/// Blueprints use BirthdayField.qml.
class BirthdayField : public ErrorFeedback {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, text)
    ZORBEL_PROPERTY(bool, mandatory)

public:
    const std::optional<QDateTime>& Birthday() const { return birthday_; }
    void SetBirthday(const std::optional<QDateTime>& birthday);

Q_SIGNALS:
    void clicked();
    void clearClicked();

private:
    void Created() override;
    void OpenPopup();

    std::optional<QDateTime> birthday_;
    engine::Injected<IPopupFactory> popups_{this};
    engine::Injected<ILocaleDateTimeFormatter> formatter_{this};
    engine::Injected<Vantrel::AppFlavourToggle> flavour_{this};
    engine::Injected<engine::Clock> clock_{this};
};

} // namespace Zorbel
