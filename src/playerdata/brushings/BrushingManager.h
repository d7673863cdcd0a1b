/*
 * Joins the device's BrushingRepository to the backend's BrushingAPI, so that callers deal with
 * one facade for both. Brushings go out one at a time through Upload, and come in through
 * Download, which is given the changes a sync reported, the profiles to look at and an optional
 * first date. The ids in inFlight_ are the state that separate upload calls share.
 */
#pragma once

#include "playerdata/brushings/BrushingAPI.h"
#include "playerdata/brushings/BrushingRepository.h"
#include "playerdata/brushings/IBrushingFacade.h"
#include "playerdata/recording/Checkup.h"

#include <set>

namespace engine {
class Clock;
}

namespace Vantrel {

class AccountLifetime;

/// Stores, uploads and downloads the account's brushings.
class BrushingManager : public IBrushingFacade {
public:
    BrushingManager(BrushingRepository& store, const BrushingAPI& api, ICheckupCalculator& checkups,
                    AccountLifetime& account, engine::Clock& clock);

    rx::Observable<> SendBrushing(const ProcessedBrushing& newBrushing, IProfile& profile,
                                  const VantrelGamesString& game) override;
    std::vector<ProcessedBrushing> BrushingsForProfile(const IProfile& profile,
                                                       std::optional<QDateTime> since) const override;
    rx::Observable<> UploadUnsynchronizedBrushings(const std::vector<ProfilePtr>& profiles,
                                                   const VantrelGamesString& game) override;
    rx::Observable<> SynchronizeRemoteBrushings(const std::vector<ProfilePtr>& profiles,
                                                std::optional<QDate> beginDate) override;
    rx::Observable<int> CurrentStreakForProfile(const IProfile& profile) override;
    rx::Observable<int> LongestStreakForProfile(const IProfile& profile) override;
    void SavePendingBrushing(const ProcessedBrushing& brushing, const IProfile& profile) override;
    void CompletePendingBrushing(const IProfile& profile) override;
    void DeletePendingBrushing(const IProfile& profile) override;

private:
    /// The ids of a profile and of one of its brushings.
    using UploadKey = std::pair<qint64, qint64>;

    rx::Observable<> Upload(const ProcessedBrushing& brushing, IProfile& profile);
    rx::Observable<> Download(const SyncUpdatedBrushings& changes, const std::vector<ProfilePtr>& profiles,
                              std::optional<QDate> beginDate);
    /// Those of a download that can have ended by now.
    BrushingAPI::Brushings WithoutFutureOnes(BrushingAPI::Brushings brushings) const;

    // The manager owns none of these five and keeps plain references, so each of them has to
    // outlive it.
    BrushingRepository& store_;
    const BrushingAPI& api_;
    ICheckupCalculator& checkups_;
    AccountLifetime& account_;
    engine::Clock& clock_;
    // Uploads under way, so that a second call does not send the same brushing again meanwhile.
    // The profile's id is part of the key because the store keeps brushings per profile: two
    // profiles may each hold a brushing with id 1000.
    std::set<UploadKey> inFlight_;
};

} // namespace Vantrel
