#pragma once

#include "platform/di/Container.h"

namespace engine {
class Clock;
}
namespace Vantrel {
class ILogger;
class IPersistentKeyValueStorage;
class IProfile;
class IProfileFacade;
} // namespace Vantrel
namespace Zorbel {
class IProgressComputer;
class IReactiveGameProgressRepository;
} // namespace Zorbel

namespace Zorbel::Dashboard {

class ICheckupRetriever;

/// Asks the parent, inside the app, to review it.
class IAppReviewer {
public:
    virtual ~IAppReviewer() = default;
    virtual void AskForReview() = 0;
};

/// Asks on the app's page in the store.
class IAppStoreReviewer : public IAppReviewer {};

/// For a platform without a store.
class NoOpAppReviewer final : public IAppReviewer {
public:
    void AskForReview() override {}
};

/// Likewise.
class NoOpAppStoreReviewer final : public IAppStoreReviewer {
public:
    void AskForReview() override {}
};

/// Asks for a review when a child has brushed well this week, or has won enough stars.
class AppReviewScheduler final : public di::IInitializable {
public:
    static constexpr char LastReviewedKey[] = "AppReviewLastRequest";

    AppReviewScheduler(const ICheckupRetriever& checkups, IAppReviewer& reviewer, Vantrel::IProfileFacade& profiles,
                       IReactiveGameProgressRepository& progressRepository,
                       Vantrel::IPersistentKeyValueStorage& storage, const IProgressComputer& progressComputer,
                       const engine::Clock& clock, Vantrel::ILogger& logger)
        : checkups_(checkups), reviewer_(reviewer), profiles_(profiles), progressRepository_(progressRepository),
          storage_(storage), progressComputer_(progressComputer), clock_(clock), logger_(logger) {}

    void Initialize() override;

private:
    bool BrushesWell(const Vantrel::IProfile& profile) const;
    bool HasEnoughStars(const Vantrel::IProfile& profile) const;

    const ICheckupRetriever& checkups_;
    IAppReviewer& reviewer_;
    Vantrel::IProfileFacade& profiles_;
    IReactiveGameProgressRepository& progressRepository_;
    Vantrel::IPersistentKeyValueStorage& storage_;
    const IProgressComputer& progressComputer_;
    const engine::Clock& clock_;
    Vantrel::ILogger& logger_;
};

/// Makes the rule run when the container's screen is created.
void AppReviewInstaller(di::Container& container);

} // namespace Zorbel::Dashboard
