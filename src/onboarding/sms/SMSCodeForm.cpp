/*
 * Lets a user enter a phone number, have a code sent to it and type that code in. Setup has to run
 * first, since it stores the sender that Send calls and starts the frame updates. The timer is the
 * one source of the wait, and ShowCountDown copies it into the displayed properties. NameSMSError
 * works apart from the form, on errors of the backend.
 */
#include "onboarding/sms/SMSCodeForm.h"

#include "backend/transport/http/BackendExceptions.h"
#include "onboarding/account/Checkers.h"

namespace Zorbel::Onboarding {
namespace {

constexpr float kResendSeconds = 60;
constexpr int kBadRequest = 400;

} // namespace

void SMSCodeForm::Setup(Sender sendSMS, const QString& phoneNumber, const QString& code, int remainingTime) {
    sendSMS_ = std::move(sendSMS);
    // The fields are filled before the textChanged handler is attached, so the initial number does
    // not stop a count-down resumed below.
    phoneField()->text.Set(phoneNumber);
    codeField()->text.Set(code);
    if (remainingTime != 0)
        countDown_.Start(static_cast<float>(remainingTime));
    ShowCountDown();

    On(&SMSCodeForm::sendClicked, [this] { Send(); });
    On(phoneField(), &FormField::textChanged, [this] { countDown_.Stop(); });
    EachFrame([this](float deltaTime) {
        countDown_.Tick(deltaTime);
        ShowCountDown();
    });
}

QString SMSCodeForm::PhoneNumber() const {
    return PhoneAndValidationCodeChecker::TypedPhoneNumber(phoneField()->text());
}

bool SMSCodeForm::Check() {
    // Kept in a variable so that a bad code cannot short-circuit the phone check: both fields get
    // to react.
    const bool hasPhoneNumber = CheckPhoneNumber();
    return codeField()->Require(PhoneAndValidationCodeChecker::IsValidCode(Code())) && hasPhoneNumber;
}

bool SMSCodeForm::CheckPhoneNumber() {
    return phoneField()->Require(PhoneAndValidationCodeChecker::IsValidPhoneNumber(PhoneNumber()));
}

void SMSCodeForm::Send() {
    if (sending() || countingDown() || !CheckPhoneNumber())
        return;
    sending.Set(true);
    sendSMS_(PhoneNumber()).Finally([this] { sending.Set(false); }).Subscribe(Life(), [this] {
        // The wait starts when the sender emits, not on the click. countingDown is refreshed along
        // with it, because Send reads that property to refuse another request.
        countDown_.Start(kResendSeconds);
        ShowCountDown();
    });
}

void SMSCodeForm::ShowCountDown() {
    // The cast drops the fraction, so 59.4 seconds show as 59.
    secondsLeft.Set(static_cast<int>(RemainingDuration()));
    countingDown.Set(countDown_.IsRunning());
}

ZORBEL_QML_TYPE(SMSCodeForm);

rx::Error NameSMSError(const rx::Error& error) {
    using Vantrel::ConnectionErrorException;
    using enum Vantrel::ConnectionErrorID;
    const auto* refusal = rx::ErrorAs<ConnectionErrorException>(error);
    // An error of another type gives null here and is passed on unchanged, as is an HTTP code
    // other than 400.
    if (!refusal || refusal->HttpErrorCode() != kBadRequest)
        return error;
    // Of what the family types, only the number can be malformed: the code goes as it is, the rest is checked here.
    if (refusal->ErrorID() == NoError)
        return std::make_exception_ptr(ConnectionErrorException(kBadRequest, InvalidSMSCode));
    if (refusal->ErrorID() == UnknownError)
        return std::make_exception_ptr(ConnectionErrorException(kBadRequest, InvalidPhoneNumber));
    return error;
}

} // namespace Zorbel::Onboarding
