#pragma once

#include "playerdata/BackendApi.h"
#include "playerdata/profiles/ToothbrushModel.h"
#include "playerdata/recording/ProcessedBrushing.h"

namespace Vantrel {

/// Which of the account's brushings have changed since a version.
struct SyncUpdatedBrushings {
    qint64 version = 0;
    std::vector<qint64> updated_ids;
    std::vector<qint64> deleted_ids;
    DATA_FIELDS(version, updated_ids, deleted_ids)
};

/// The backend's endpoints for brushings and streaks.
class BrushingAPI : public BackendApi {
public:
    using BackendApi::BackendApi;
    using Brushings = std::vector<ProcessedBrushing>;

    /// Gives the backend's id of the brushing. `coverage` runs from 0 to 1.
    rx::Observable<qint64> SendBrushing(const ProcessedBrushing& newBrushing, float coverage, qint64 profileID,
                                        ToothbrushModel toothbrushModel) const;
    /// Gives no value when the reply has no body.
    rx::Observable<SyncUpdatedBrushings> Sync(qint64 version) const;
    rx::Observable<Brushings> DownloadBrushings(qint64 profileID, const std::vector<qint64>& brushingIDs,
                                                std::optional<QDate> beginDate) const;
    rx::Observable<Brushings> DownloadBrushings(qint64 profileID, qint64 afterBrushingID,
                                                std::optional<QDate> beginDate) const;
    /// The days on which the profile has brushed, oldest first.
    rx::Observable<std::vector<QDate>> StreaksForProfile(qint64 profileID, QDate today) const;
    rx::Observable<int> LongestStreakForProfile(qint64 profileID) const;

private:
    rx::Observable<Brushings> Download(qint64 profileID, QString selection, std::optional<QDate> beginDate) const;
};

} // namespace Vantrel
