#pragma once

#include "core/progress/ReactiveGameProgress.h"

#include <map>
#include <memory>

namespace host {
class IPreferences;
}
namespace Vantrel {
class IAccountConnectionService;
class IExternalAppDataFacade;
class ILogger;
class IProfile;
} // namespace Vantrel

namespace Zorbel {

class PendingRewards;

/// The progress of each profile of the logged-in account. A reference stays good as long as the app runs; once its
/// profile is deleted or logged out, its changes are no longer saved.
class IReactiveGameProgressRepository {
public:
    virtual ~IReactiveGameProgressRepository() = default;

    /// Throws `std::out_of_range` for a profile that the account does not have.
    virtual ReactiveGameProgress& Fetch(const Vantrel::IProfile& profile) = 0;
    /// The current profile's. Throws `std::out_of_range` if there is none.
    virtual ReactiveGameProgress& Fetch() = 0;
    /// The profile's progress at once, or null while it has not arrived, and then each one that arrives.
    virtual rx::Observable<ReactiveGameProgress*> Observe(const Vantrel::IProfile& profile) = 0;
};

/// Mirrors the account's stored documents, and stores what changes in the mirrors. A document that cannot be read
/// leaves the mirror as it was. Every change of diamonds, purchase and claim is counted in this install's tally of the
/// document (`CountChange`).
class ReactiveGameProgressRepository final : public IReactiveGameProgressRepository {
public:
    ReactiveGameProgressRepository(Vantrel::IAccountConnectionService& connectionService, Vantrel::ILogger& logger,
                                   host::IPreferences& preferences, PendingRewards& pending);

    ReactiveGameProgress& Fetch(const Vantrel::IProfile& profile) override;
    ReactiveGameProgress& Fetch() override;
    rx::Observable<ReactiveGameProgress*> Observe(const Vantrel::IProfile& profile) override;
    /// The current profile's, or null.
    ReactiveGameProgress* FindCurrent();

private:
    ReactiveGameProgress* Find(qint64 profileId);
    void FollowCurrentFacade();
    void Add(const std::shared_ptr<Vantrel::IProfile>& profile, const QString& document);
    void Update(qint64 profileId, const QString& document);
    void Retire(qint64 profileId);
    void Save(const Vantrel::IProfile& profile, const GameProgress& snapshot);
    std::optional<GameProgress> Read(const QString& document);
    /// The name of this install's tally in a profile's document. Made anew where `previous`, the copy that a change
    /// starts from, lacks it: this install's copy was lost, and the backend may hold a tally that it cannot raise.
    QString TallyOf(qint64 profileId, const GameProgress& previous);

    Vantrel::IAccountConnectionService& connectionService_;
    Vantrel::ILogger& logger_;
    host::IPreferences& preferences_;
    PendingRewards& pending_;
    std::shared_ptr<Vantrel::IExternalAppDataFacade> facade_;
    std::map<qint64, std::unique_ptr<ReactiveGameProgress>> mirrors_;
    std::map<qint64, GameProgress> stored_;                      ///< The document that each mirror last took or saved.
    std::vector<std::unique_ptr<ReactiveGameProgress>> retired_; ///< Screens may still hold them.
    std::optional<std::pair<qint64, QString>> beingSaved_;
    rx::Subject<qint64> arrived_;
    rx::Lifetime followingFacade_;
    rx::Subscription followingAccount_;
};

} // namespace Zorbel
