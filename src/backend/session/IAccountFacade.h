#pragma once

#include "platform/rx/ReactiveProperty.h"

#include <QDateTime>
#include <QString>

namespace Vantrel {

/// The logged-in account. Its requests are sent when subscribed to and fail as BackendExceptions.h describes; from the
/// logout on, with `AccountDisconnectedException`.
class IAccountFacade {
public:
    virtual ~IAccountFacade() = default;

    virtual qint64 ID() const = 0;
    /// Empty when the account has none, as is the phone number.
    virtual QString Email() const = 0;
    virtual QString PhoneNumber() const = 0;
    virtual const rx::ReadOnlyReactiveProperty<bool>& ParentalConsentGiven() const = 0;

    /// Cancels the account's work and reminders and removes its data from the device, all during the call; what the
    /// device has not sent yet waits for the account's next login here.
    /// Does nothing the second time.
    virtual void Logout() = 0;
    /// Emits at the logout.
    virtual rx::Observable<> DisconnectionStream() const = 0;
    /// Deletes the account on the backend, logs out, then emits.
    virtual rx::Observable<> DeleteAccount() = 0;
    /// Sends again, with its key, a deletion of the account whose outcome is not known, even from before a restart.
    /// Once the backend says that it was done, or refuses the login of the account that the family asked to delete,
    /// the deletion ends as if its reply had come, and the family is told. Completes at once when there is none.
    virtual rx::Observable<> FinishUnansweredDeletion() = 0;

    /// Emits once the backend's present account is stored.
    virtual rx::Observable<> DownloadAccount() = 0;
    virtual rx::Observable<> RequestParentalConsentEmail() = 0;
    /// Has the backend send the parent everything it holds about the account.
    virtual rx::Observable<> RequestUserData() = 0;
    virtual rx::Observable<QString> PrivateAccessToken() = 0;
    /// In local time.
    virtual rx::Observable<QDateTime> LatestConnection() = 0;
};

} // namespace Vantrel
