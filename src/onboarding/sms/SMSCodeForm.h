#pragma once

#include "core/timing/Timers.h"
#include "ui/forms/Fields.h"

namespace Zorbel::Onboarding {

/// The phone number, the button that has a code sent to it, and that code. Blueprints use SMSCodeFields.qml.
class SMSCodeForm : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::FormField*, phoneField)
    ZORBEL_PROPERTY(Zorbel::FormField*, codeField)
    ZORBEL_PROPERTY(bool, sending)
    /// Whether the next code must be waited for, and for how many whole seconds.
    ZORBEL_PROPERTY(bool, countingDown)
    ZORBEL_PROPERTY(int, secondsLeft)

public:
    /// Emits once the code is on its way, and never fails.
    using Sender = std::function<rx::Observable<>(const QString& phoneNumber)>;

    void Setup(Sender sendSMS, const QString& phoneNumber, const QString& code = {}, int remainingTime = 0);

    /// As it is checked, stored and sent.
    QString PhoneNumber() const;
    QString Code() const { return codeField()->text(); }
    /// 0 unless the count-down runs.
    float RemainingDuration() const { return countDown_.IsRunning() ? countDown_.RemainingDuration() : 0; }
    /// Shakes each field that is amiss.
    bool Check();

Q_SIGNALS:
    void sendClicked();

private:
    bool CheckPhoneNumber();
    void Send();
    void ShowCountDown();

    Sender sendSMS_;
    CountDownTimer countDown_;
};

/// The backend refuses a wrong code with a bare "bad request", and a number that is none with a "bad request" that it
/// names otherwise. This names them `InvalidSMSCode` and `InvalidPhoneNumber`, and keeps other errors.
rx::Error NameSMSError(const rx::Error& error);

} // namespace Zorbel::Onboarding
