#pragma once

#include "platform/rx/ReactiveProperty.h"

#include <QString>

namespace di {
class Container;
}

namespace Zorbel::Onboarding {

/// Logs in with the magic link, whenever it is opened, or with the temporary password of the same e-mail. The
/// onboarding ends once the sync after the login has ended, which costs the login nothing.
class ICheckYourInboxController {
public:
    virtual ~ICheckYourInboxController() = default;

    virtual QString Email() const = 0;
    /// False while a login or the fetch after it runs.
    virtual const rx::ReadOnlyReactiveProperty<bool>& CanRequest() const = 0;
    /// From a login on, only the fetch is left to do: link and password are spent.
    virtual rx::Observable<bool> IsLoggedIn() const = 0;
    /// Emits when `RequestMagicLink` fails, whose own stream then completes without a value.
    virtual rx::Observable<> RequestError() const = 0;

    virtual rx::Observable<> RequestMagicLink() = 0;
    virtual void LoginWithTemporaryPassword(const QString& password) = 0;
    virtual void RetrySync() = 0;
    /// Undoes a login whose fetch has not ended.
    virtual void GoBackToLogin() = 0;
};

/// Binds the controller, which starts waiting for the link when it is made. It needs an `ErrorPopupHandler`.
void CheckYourInboxInstaller(di::Container& container);

} // namespace Zorbel::Onboarding
