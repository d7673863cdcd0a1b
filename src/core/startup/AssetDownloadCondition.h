#pragma once

#include "core/startup/StartupCondition.h"
#include "platform/di/Container.h"
#include "platform/rx/Subject.h"

namespace engine {
class Storage;
}
namespace host {
class INetwork;
}
namespace Vantrel {
class AskDownloadAssetsToggle;
class DownloadOnCellularToggle;
} // namespace Vantrel

namespace Zorbel {

class IAssetDownloadController;

/// Fetches what the game lacks, and says when the player has to decide how to go on.
class AssetDownloadCondition final : public StartupCondition, public di::IInitializable {
public:
    enum class Question { DownloadRequired, DownloadFailed, NecessaryDownloadFailed };

    AssetDownloadCondition(IAssetDownloadController& downloads, Vantrel::DownloadOnCellularToggle& cellular,
                           Vantrel::AskDownloadAssetsToggle& ask, host::INetwork& network, rx::IScheduler& scheduler,
                           engine::Storage& storage);

    void Initialize() override;

    /// The share of the assets that are dealt with, fetched or not.
    const rx::ReadOnlyReactiveProperty<float>& Progress() const { return progress_; }
    /// The same share in whole percent, counted in integers so that 7 of 10 is 70.
    const rx::ReadOnlyReactiveProperty<int>& Percent() const { return percent_; }
    rx::Observable<Question> Questions() const { return questions_; }

    void AcceptCellularDownload();
    void DeclineCellularDownload();
    void ContinueWithoutOptionalAssets() { ClearCondition(); }
    /// Whether the phone refused to keep anything for want of room since this attempt began, whatever it kept
    /// afterwards: a download that came but could not be kept is no fault of the connection.
    bool RanOutOfRoom() const;
    /// Whether it could not keep something for another reason.
    bool CouldNotKeep() const;

private:
    void Measure(const rx::Observable<qint64>& sizes, std::function<void()> whenAnythingIsMissing);
    void InitializeDownload();
    rx::Observable<bool> FailingAfter(std::chrono::seconds silence, const rx::Observable<bool>& results);
    void CheckDownloadSuccess();

    IAssetDownloadController& downloads_;
    Vantrel::DownloadOnCellularToggle& cellular_;
    Vantrel::AskDownloadAssetsToggle& ask_;
    host::INetwork& network_;
    rx::IScheduler& scheduler_;
    engine::Storage& storage_;
    int refusalsBefore_;
    int failuresBefore_;
    rx::ReactiveProperty<float> progress_;
    rx::ReactiveProperty<int> percent_;
    rx::Subject<Question> questions_;
    int loadedItemsCount_ = 0;
    bool allDownloadSuccess_ = true;
    bool necessaryDownloadSuccess_ = true;
    rx::Lifetime life_;
};

} // namespace Zorbel
