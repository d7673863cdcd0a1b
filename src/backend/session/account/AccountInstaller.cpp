/*
 * Serves the logged-in account: its identity comes from the stored record, its requests go to the
 * backend, and its end is carried out on the device. `AccountFacade` is the side that callers see,
 * `AccountAPI` builds the requests, and `AccountRepository` holds the record. The ID in the
 * request paths is read from the repository, so making the API first loads or saves the account.
 * Both ways of deleting end in `Logout`, and the shared `AccountLifetime` keeps that from running
 * twice.
 */
#include "backend/session/account/AccountInstaller.h"

#include "backend/session/IAccountFacade.h"
#include "backend/session/SignOutNotice.h"
#include "backend/session/account/Account.h"
#include "backend/session/tokens/AccessTokenInstaller.h"
#include "backend/transport/account/AccountLifetime.h"
#include "backend/transport/account/BackendAccount.h"
#include "backend/transport/account/InjectionID.h"
#include "backend/transport/account/NotificationType.h"
#include "backend/transport/database/IBackendDB.h"
#include "backend/transport/dates/BackendDateParser.h"
#include "backend/transport/http/BackendExceptions.h"
#include "backend/transport/requests/PathParams.h"
#include "backend/transport/requests/RequestSenders.h"
#include "backend/transport/requests/UnansweredChanges.h"
#include "foundation/notifications/NotificationScheduler.h"
#include "platform/di/Container.h"
#include "playerdata/profiles/IProfile.h"

namespace Vantrel {
namespace {

using namespace Webservices;

class AccountAPI {
public:
    AccountAPI(di::Named<qint64, InjectionID::kAccountID> accountID, IBackendRequestSender& sender,
               UnansweredChanges& unanswered)
        : accountID_(*accountID), sender_(sender), unanswered_(unanswered) {}

    rx::Observable<> DeleteAccount() { return sender_.Send(Deletion()); }
    bool DeletionIsUnanswered() const { return unanswered_.IsUnanswered(Deletion()); }
    /// Once a refused login has said that the account is gone, which the sender cannot tell from a refused token.
    void ForgetDeletion() { unanswered_.Answered(Deletion()); }

    rx::Observable<> RequestUserData() { return sender_.Send(Call(HttpMethod::GET, "/v2/accounts/get_my_data/")); }

    rx::Observable<> RequestParentalConsentEmail() {
        return sender_.Send(Call(HttpMethod::POST, "/v4/accounts/@accountID/coppa_email/"));
    }

    rx::Observable<QString> RequestPrivateAccessToken() {
        return Fetch<PrivateAccessToken>("/v3/accounts/@accountID/privateAccessToken/")
            .Select([](const PrivateAccessToken& reply) { return reply.access_token; });
    }

    rx::Observable<BackendAccount> GetLatestAccount() {
        // A reply for another account fails the stream here, before `DownloadAccount` can store
        // it: asked for 41, a reply with 42 is an error. The ID is captured by value, so the check
        // does not depend on this object.
        return Fetch<BackendAccount>("/v3/accounts/@accountID/").Do([id = accountID_](const BackendAccount& reply) {
            if (reply.id != id)
                throw data::JsonError("The reply is not the account that was asked for");
        });
    }

    rx::Observable<QDateTime> GetLatestConnection() {
        return Fetch<LastConnectionResponse>("/v5/accounts/@accountID/last_connection/")
            .Select([](const LastConnectionResponse& reply) {
                return BackendDateParser::ParseBackendTimestamp(reply.last_connection).toLocalTime();
            });
    }

private:
    struct PrivateAccessToken {
        QString access_token;
        DATA_FIELDS(access_token)
    };

    struct LastConnectionResponse {
        QString last_connection;
        DATA_FIELDS(last_connection)
    };

    // Sending, asking whether an answer is outstanding and forgetting all build the request here.
    // They have to agree, because `UnansweredChanges` is asked about the request itself.
    Request Deletion() const { return Call(HttpMethod::DELETE, "/v3/accounts/@accountID/"); }

    // The ID takes the place of `@accountID`: for account 42, "/v3/accounts/@accountID/" becomes
    // "/v3/accounts/42/".
    Request Call(HttpMethod method, const QString& endpoint) const {
        return Request::Build(method, endpoint).WithPathParams(AccountParam{accountID_});
    }

    template <class Reply>
    rx::Observable<Reply> Fetch(const QString& endpoint) {
        return sender_.Send<Reply>(Call(HttpMethod::GET, endpoint)).First();
    }

    qint64 accountID_;
    IBackendRequestSender& sender_;
    UnansweredChanges& unanswered_;
};

class AccountFacade final : public IAccountFacade {
public:
    AccountFacade(AccountRepository& repository, AccountAPI& api,
                  di::Named<ProfileList, InjectionID::kProfileList> profiles, INotificationScheduler& notifications,
                  AccountLifetime& lifetime, IBackendDB& database, SignOutNotice& notice)
        : repository_(repository), api_(api), profiles_(*profiles), notifications_(notifications), lifetime_(lifetime),
          database_(database), notice_(notice), parentalConsentGiven_(repository.Current().parentalConsent) {}

    qint64 ID() const override { return repository_.Current().id; }
    QString Email() const override { return repository_.Current().email; }
    QString PhoneNumber() const override { return repository_.Current().phoneNumber; }
    const rx::ReadOnlyReactiveProperty<bool>& ParentalConsentGiven() const override { return parentalConsentGiven_; }

    void Logout() override {
        // By now the reminders on the device may be another family's.
        if (lifetime_.HasEnded())
            return;
        // The login leaves the device first. A logout that finds no room even for that has not happened: the family
        // stays logged in, and the storage tells them that it is full.
        if (!lifetime_.WasDeleted()) {
            // Not reached for a deleted account, so a full disk cannot keep the family logged in
            // to one that is gone.
            try {
                // Any other exception leaves `Logout` here, with the lifetime not yet ended and
                // the reminders still set.
                ForgetAccessToken(database_);
            } catch (const DatabaseFullException&) {
                return;
            }
        }
        // Ended before anyone is told, so a listener that calls `Logout` again returns at the
        // first check. By the time the stream emits, the reminders are cancelled as well.
        lifetime_.End();
        CancelReminders();
        disconnection_.OnNext();
    }

    rx::Observable<> DisconnectionStream() const override { return disconnection_; }

    // If the request fails, `Deleted` does not run and the account stays logged in.
    rx::Observable<> DeleteAccount() override {
        // Only once the request has completed: the logout fails every request still under way.
        return api_.DeleteAccount().Last().Do([this] { Deleted(); });
    }

    rx::Observable<> FinishUnansweredDeletion() override {
        // The check waits for the subscription, so a logout between the call and the subscription
        // still counts.
        return rx::Defer([this] {
            if (lifetime_.HasEnded() || !api_.DeletionIsUnanswered())
                return rx::Empty();
            return api_.DeleteAccount()
                .Last()
                .Catch<ConnectionErrorException>([this](const ConnectionErrorException& error) {
                    // The family asked for the account to go; a backend that no longer knows it, or no longer takes
                    // its login, says that it went.
                    using enum ConnectionErrorID;
                    const ConnectionErrorID id = error.ErrorID();
                    // These three errors count as a finished deletion. Any other, such as a lost
                    // connection, is passed on and the deletion is not forgotten, so a later call
                    // can try again.
                    const bool gone = id == AccountIsNotValid || id == InvalidRefreshToken || id == NoAccountRegistered;
                    if (!gone)
                        return rx::Throw<rx::Unit>(error);
                    api_.ForgetDeletion();
                    // Stands in for the missing reply. An empty stream would complete without a
                    // value, and the step below, which raises the notice and logs out, would be
                    // skipped.
                    return rx::Return(rx::Unit());
                })
                .Do([this] {
                    // Raised before the logout, so that whoever hears of the logout can already
                    // take the notice. A deletion through `DeleteAccount` raises none. This step
                    // runs for a normal reply to the repeated request as well as for the three
                    // errors.
                    notice_.Raise(SignOutNotice::Reason::AccountDeleted);
                    Deleted();
                })
                .AsUnit();
        });
    }

    rx::Observable<> DownloadAccount() override {
        return api_.GetLatestAccount()
            .Do([this](const BackendAccount& reply) {
                // The record is saved before the property changes: if the save throws, subscribers
                // hear of no consent that was not stored, and the stream fails.
                repository_.SaveAccount(AsAccount(reply));
                parentalConsentGiven_.Set(reply.parental_consent);
            })
            .AsUnit();
    }

    rx::Observable<> RequestParentalConsentEmail() override { return api_.RequestParentalConsentEmail(); }
    rx::Observable<> RequestUserData() override { return api_.RequestUserData(); }
    rx::Observable<QString> PrivateAccessToken() override { return api_.RequestPrivateAccessToken(); }
    rx::Observable<QDateTime> LatestConnection() override { return api_.GetLatestConnection(); }

private:
    // The mark has to come before `Logout`, which looks at it to decide whether the login must
    // first be removed. If the lifetime has already ended, nothing is marked and `Logout` returns
    // at once.
    void Deleted() {
        if (!lifetime_.HasEnded())
            lifetime_.MarkDeleted();
        Logout();
    }

    // A notification is known by its type and a second number. The first loop cancels each type
    // under 0; brush replacements are also kept per profile, so with profiles 7 and 9 the second
    // loop cancels that type under 7 and under 9.
    void CancelReminders() {
        for (const NotificationType type : data::EnumValues<NotificationType>())
            notifications_.CancelNotification(static_cast<int>(type), 0);
        for (const ProfilePtr& profile : profiles_)
            notifications_.CancelNotification(static_cast<int>(NotificationType::BrushReplacement),
                                              static_cast<int>(profile->ID()));
    }

    AccountRepository& repository_;
    AccountAPI& api_;
    const ProfileList& profiles_;
    INotificationScheduler& notifications_;
    AccountLifetime& lifetime_;
    IBackendDB& database_;
    SignOutNotice& notice_;
    // Starts from the stored record and afterwards changes only in `DownloadAccount`.
    rx::ReactiveProperty<bool> parentalConsentGiven_;
    rx::Subject<> disconnection_;
};

} // namespace

void AccountInstaller(di::Container& container) {
    container.Bind<AccountFacade>().As<IAccountFacade>();
    container.Bind<AccountAPI>();
    // With a `BackendAccount` bound under `kInit`, the repository stores that one. Without it the
    // pointer is null, and the repository loads the stored account or throws
    // `AccountNotFoundException`.
    container.BindFactory<AccountRepository>([](di::Container& c) {
        return std::make_unique<AccountRepository>(c.Resolve<IBackendDB>(),
                                                   c.TryResolve<BackendAccount>(InjectionID::kInit));
    });
    // Taken from the repository and not from the login, so that it is also there when a stored
    // account is restored.
    container
        .BindFactory<qint64>(
            [](di::Container& c) { return std::make_unique<qint64>(c.Resolve<AccountRepository>().Current().id); })
        .WithId(InjectionID::kAccountID);
}

} // namespace Vantrel
