#include "backend/session/tokens/AccessTokenInstaller.h"

#include "backend/transport/account/AccountLifetime.h"
#include "backend/transport/account/BackendAccount.h"
#include "backend/transport/account/InjectionID.h"
#include "backend/transport/database/IBackendDB.h"
#include "backend/transport/dates/BackendDateParser.h"
#include "backend/transport/http/BackendExceptions.h"
#include "backend/transport/requests/RequestSenders.h"
#include "platform/data/Json.h"
#include "platform/di/Container.h"
#include "platform/engine/time/Clock.h"

namespace Vantrel {
namespace {

/// Each one at once after the last: a reply that breaks off or reads wrong comes quickly, and a time-out takes 10 s.
constexpr int kRefreshAttempts = 5;

/// The account's secret. It is kept in memory and in the local database, and nowhere else.
struct Tokens {
    static constexpr char kCollection[] = "AccessTokenRecord";

    QString accessToken;
    QString refreshToken;
    QDateTime expirationDate;

    void Fields(auto& field) {
        field("AccessToken", accessToken);
        field("RefreshToken", refreshToken);
        field("ExpirationDate", expirationDate);
    }
};

struct RefreshTokenQuery {
    QString access_token;
    QString refresh_token;
    DATA_FIELDS(access_token, refresh_token)
};

struct RefreshedTokens {
    QString access_token;
    QString refresh_token;
    QString token_expires;
    DATA_FIELDS(access_token, refresh_token, token_expires)
};

template <class Reply>
Tokens AsTokens(const Reply& reply) {
    return {reply.access_token, reply.refresh_token, BackendDateParser::ParseBackendTimestamp(reply.token_expires)};
}

class AccessTokenApi {
public:
    explicit AccessTokenApi(IDisconnectedBackendRequestSender& sender) : sender_(sender) {}

    rx::Observable<Tokens> RefreshTokens(const Tokens& tokens) {
        const auto request = Request::Build(HttpMethod::GET, "/v3/accounts/refresh_token/")
                                 .WithQuery(RefreshTokenQuery{tokens.accessToken, tokens.refreshToken});
        return sender_.Send<RefreshedTokens>(request).First().Select(&AsTokens<RefreshedTokens>);
    }

private:
    IDisconnectedBackendRequestSender& sender_;
};

class AccessTokenRepository {
public:
    AccessTokenRepository(IBackendDB& database, di::Named<BackendAccount, Webservices::InjectionID::kInit> login)
        : database_(database) {
        if (login)
            UpdateToken(AsTokens(*login));
        else if (const auto stored = database_.Get<Tokens>())
            tokens_ = *stored;
        else
            throw DatabaseException("Access token not found");
    }

    const Tokens& AccessToken() const { return tokens_; }
    bool IsTokenExpired(const QDateTime& now) const { return tokens_.expirationDate < now; }

    /// Stored first, then used. A pair that the disk would not take is not used at all: the stored one stays good.
    void UpdateToken(const Tokens& tokens) {
        database_.Save(tokens);
        tokens_ = tokens;
    }

    /// Writes the pair in use again, so that a disk with no room for the next one fails here, before the backend is
    /// asked: once the backend has given a new pair, the stored refresh token is forgiven only as a repeat, so the
    /// device spends it only when it can keep what it gets for it.
    void MakeRoomForTheNext() { database_.Save(tokens_); }

private:
    IBackendDB& database_;
    Tokens tokens_;
};

/// Runs one refresh at a time. A refresh belongs to the account, not to the request that needed it: the backend
/// retires the old pair as it answers, so the new one must be stored even if nobody waits for it any more.
///
/// The backend forgives a refresh token presented again only within seconds of its last answer, as the repeat of a
/// reply that went astray. So a refresh that the backend may have answered without the device reading the answer is
/// sent again at once, not at the next need of a token, which may come long after and would end the login.
///
/// The device's clock may be wrong either way. Behind, it holds a pair for good that the backend has expired: the
/// backend's refusal asks for the refresh. Ahead, it holds every new pair for expired already: such a pair is used
/// until the backend refuses it, or each request would refresh.
class AccessTokenManager final : public IAccessTokenManager {
public:
    AccessTokenManager(AccessTokenRepository& repository, AccessTokenApi& api, engine::Clock& clock,
                       AccountLifetime& account)
        : repository_(repository), api_(api), clock_(clock), account_(account) {}

    rx::Observable<QString> CurrentAccessToken() override {
        return rx::Defer([this] {
            if (refresh_)
                return JoinRefresh();
            return HasExpiredByTheClock() ? StartRefresh() : StoredToken();
        });
    }

    rx::Observable<QString> TokenInPlaceOf(const QString& refused) override {
        return rx::Defer([this, refused] {
            if (refresh_)
                return JoinRefresh();
            return repository_.AccessToken().accessToken == refused ? StartRefresh() : StoredToken();
        });
    }

private:
    bool HasExpiredByTheClock() const {
        return repository_.IsTokenExpired(clock_.UtcNow()) &&
               repository_.AccessToken().accessToken != expiredOnArrival_;
    }

    rx::Observable<QString> StoredToken() {
        return rx::Defer([this] { return rx::Return(repository_.AccessToken().accessToken); });
    }

    /// Whether the backend may have given a new pair for the stored one without the device reading it. Not when it
    /// refused with a reason, nor when nothing left the device.
    static bool MayHaveBeenAnswered(const rx::Error& error) {
        if (const auto* refusal = rx::ErrorAs<ConnectionErrorException>(error))
            return refusal->HttpErrorCode() >= 500;
        return WentUnanswered(error) || rx::ErrorAs<HttpException>(error) || rx::ErrorAs<data::JsonError>(error);
    }

    rx::Observable<Tokens> Refresh(int attempts) {
        return rx::Defer([this] {
                   repository_.MakeRoomForTheNext();
                   return api_.RefreshTokens(repository_.AccessToken());
               })
            .Catch<rx::Error>([this, attempts](const rx::Error& error) {
                return attempts > 1 && MayHaveBeenAnswered(error) ? Refresh(attempts - 1) : rx::Throw<Tokens>(error);
            });
    }

    rx::Observable<QString> StartRefresh() {
        const auto outcome = refresh_ = std::make_shared<rx::Subject<>>();
        account_.Add(Refresh(kRefreshAttempts)
                         .Do([this](const Tokens& tokens) {
                             repository_.UpdateToken(tokens);
                             if (repository_.IsTokenExpired(clock_.UtcNow()))
                                 expiredOnArrival_ = tokens.accessToken;
                         })
                         .SubscribeCompleted(
                             [this] { std::exchange(refresh_, nullptr)->OnCompleted(); },
                             [this](const rx::Error& error) { std::exchange(refresh_, nullptr)->OnError(error); }));
        return outcome->Then(StoredToken());
    }

    /// A request that waited gets the refresh's error too: the token it would otherwise send is the old one.
    rx::Observable<QString> JoinRefresh() { return refresh_->Then(StoredToken()); }

    AccessTokenRepository& repository_;
    AccessTokenApi& api_;
    const engine::Clock& clock_;
    AccountLifetime& account_;
    std::shared_ptr<rx::Subject<>> refresh_; ///< The outcome of the refresh under way, if there is one.
    QString expiredOnArrival_;               ///< The access token of a pair that the clock held for expired at once.
};

} // namespace

void ForgetAccessToken(IBackendDB& database) {
    database.Remove<Tokens>();
}

void AccessTokenInstaller(di::Container& container) {
    container.Bind<AccessTokenManager>().As<IAccessTokenManager>();
    container.Bind<AccessTokenApi>();
    container.Bind<AccessTokenRepository>();
}

} // namespace Vantrel
