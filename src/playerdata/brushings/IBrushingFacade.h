#pragma once

#include "playerdata/profiles/IProfile.h"
#include "playerdata/recording/ProcessedBrushing.h"
#include "playerdata/recording/VantrelGames.h"

namespace Vantrel {

/// The brushings of the logged-in account. A stream's work starts when it is subscribed to and then belongs to the
/// account: it goes on when the subscriber leaves, and stops at logout. Whoever shares the facade may keep it longer.
class IBrushingFacade {
public:
    /// The current streak when the backend cannot tell.
    static constexpr int kUnknownStreak = -1;

    virtual ~IBrushingFacade() = default;

    /// Stores the brushing, under the code `game`, during the call. The stream uploads it; offline it completes
    /// without a value.
    virtual rx::Observable<> SendBrushing(const ProcessedBrushing& newBrushing, IProfile& profile,
                                          const VantrelGamesString& game) = 0;
    /// What this device holds now, in the order stored. A history grows without end: say `since` where you can.
    virtual std::vector<ProcessedBrushing> BrushingsForProfile(const IProfile& profile,
                                                               std::optional<QDateTime> since = {}) const = 0;
    /// Uploads pending and unsent brushings, each under its own game code, or `game` if it has none.
    virtual rx::Observable<> UploadUnsynchronizedBrushings(const std::vector<ProfilePtr>& profiles,
                                                           const VantrelGamesString& game) = 0;
    /// Downloads what is new on the backend. Completes without a value when nothing is, and offline.
    virtual rx::Observable<> SynchronizeRemoteBrushings(const std::vector<ProfilePtr>& profiles,
                                                        std::optional<QDate> beginDate) = 0;

    /// Days in a row, up to today or yesterday.
    virtual rx::Observable<int> CurrentStreakForProfile(const IProfile& profile) = 0;
    virtual rx::Observable<int> LongestStreakForProfile(const IProfile& profile) = 0;

    /// Keeps an interrupted brushing, one per profile. Unless deleted, it goes up with the next unsent brushings,
    /// under the code in its `game`.
    virtual void SavePendingBrushing(const ProcessedBrushing& brushing, const IProfile& profile) = 0;
    /// Makes the pending brushing, if there is one, an ordinary unsent one.
    virtual void CompletePendingBrushing(const IProfile& profile) = 0;
    virtual void DeletePendingBrushing(const IProfile& profile) = 0;
};

} // namespace Vantrel
