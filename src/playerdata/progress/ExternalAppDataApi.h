#pragma once

#include "playerdata/BackendApi.h"
#include "playerdata/progress/AppData.h"

namespace Vantrel {

/// The backend's endpoints for game progress.
class ExternalAppDataApi : public BackendApi {
public:
    using BackendApi::BackendApi;

    /// Gives an empty copy when the backend has none.
    rx::Observable<AppData> DownloadGameProgress(qint64 profileID) const;
    /// Gives the copy as the backend now holds it. Throws `data::JsonError` unless the content is a JSON object.
    rx::Observable<AppData> UploadProgress(const AppData& copy, qint64 profileID) const;
    /// A reply without a body counts as version 0 and no changes.
    rx::Observable<SyncUpdatedProfiles> SynchronizeUpdates(qint64 version) const;
};

} // namespace Vantrel
