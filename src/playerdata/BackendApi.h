#pragma once

#include "backend/transport/account/InjectionID.h"
#include "backend/transport/http/BackendExceptions.h"
#include "backend/transport/requests/PathParams.h"
#include "backend/transport/requests/RequestSenders.h"
#include "platform/di/Container.h"

namespace Vantrel {

/// Which profiles, or whose documents, have changed since a version.
struct SyncUpdatedProfiles {
    qint64 version = 0;
    std::vector<qint64> updated_profile_ids;
    std::vector<qint64> deleted_profile_ids;
    DATA_FIELDS(version, updated_profile_ids, deleted_profile_ids)

    /// The updated ids, then the other `known` ones: each once, and none that is deleted.
    std::vector<qint64> UpdatedAnd(const std::vector<qint64>& known) const;
};

/// What the endpoints of profiles, brushings and game progress have in common.
class BackendApi {
public:
    BackendApi(IBackendRequestSender& sender, di::Named<qint64, Webservices::InjectionID::kAccountID> accountID)
        : sender_(sender), accountID_(*accountID) {}

protected:
    qint64 AccountID() const { return accountID_; }
    Request::Builder ProfileRequest(HttpMethod method, const QString& endpoint, qint64 profileID) const;

    /// For a call whose reply is of no use.
    rx::Observable<> Send(const Request& request) const { return sender_.Send(request); }
    /// A reply without the record is an error.
    template <class Record>
    rx::Observable<Record> Fetch(const Request& request) const {
        return sender_.Send<Record>(request).First();
    }
    /// What has changed of that `kind` of data. Gives no value when the reply has no body.
    template <class Result>
    rx::Observable<Result> ChangesSince(const QString& kind, qint64 version) const {
        using Reply = std::optional<Result>;
        return sender_
            .Send<Reply>(Request::Build(HttpMethod::GET, SyncData::SyncBaseURL + "?" + kind + "=@version")
                             .WithPathParams(SyncVersionParam{accountID_, version}))
            .Where(&IsPresent<Result>)
            .Select([](const Reply& reply) { return *reply; });
    }

    /// Continues with `otherwise` when the backend itself says that there is no such thing. Any other error, a
    /// proxy's 404 included, says nothing about that and passes.
    template <class T>
    static rx::Observable<T> IfNotFound(const rx::Observable<T>& call, const rx::Observable<T>& otherwise) {
        return call.template Catch<ConnectionErrorException>([otherwise](const ConnectionErrorException& error) {
            return error.HttpErrorCode() == kNotFound ? otherwise : rx::Throw<T>(error);
        });
    }

private:
    static constexpr int kNotFound = 404;

    template <class T>
    static bool IsPresent(const std::optional<T>& value) {
        return value.has_value();
    }

    IBackendRequestSender& sender_;
    qint64 accountID_;
};

} // namespace Vantrel
