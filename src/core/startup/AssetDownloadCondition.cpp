/*
 * Finds out what is missing, downloads it, and either clears the startup condition or puts a
 * question to whoever listens. Initialize measures first, and then clears, downloads or asks,
 * depending on the toggles and the network; the answers come back through public methods. During a
 * download one subscription counts results for the progress while two others gather success, and
 * the end of the one over all assets decides.
 */
#include "core/startup/AssetDownloadCondition.h"

#include "core/assets/AssetDownloadController.h"
#include "foundation/preferences/Toggles.h"
#include "platform/engine/storage/Storage.h"
#include "platform/host/Device.h"

namespace Zorbel {
namespace {

using namespace std::chrono_literals;

constexpr auto kSizeCheckTimeout = 30s;
// The necessary assets time out first, so that their failure is known when the other time-out decides.
constexpr auto kNecessaryDownloadTimeout = 120s;
constexpr auto kOptionalDownloadTimeout = 125s;

} // namespace

// Notes the storage's counters as they stand, so that only what goes wrong from here on counts: 2
// refusals now and 3 later means out of room.
AssetDownloadCondition::AssetDownloadCondition(IAssetDownloadController& downloads,
                                               Vantrel::DownloadOnCellularToggle& cellular,
                                               Vantrel::AskDownloadAssetsToggle& ask, host::INetwork& network,
                                               rx::IScheduler& scheduler, engine::Storage& storage)
    : downloads_(downloads), cellular_(cellular), ask_(ask), network_(network), scheduler_(scheduler),
      storage_(storage), refusalsBefore_(storage.Refusals()), failuresBefore_(storage.Failures()) {}

bool AssetDownloadCondition::RanOutOfRoom() const {
    return storage_.Refusals() != refusalsBefore_;
}

bool AssetDownloadCondition::CouldNotKeep() const {
    return storage_.Failures() != failuresBefore_;
}

void AssetDownloadCondition::Initialize() {
    Measure(downloads_.CheckTotalDownloadSize(), [this] {
        if (!ask_.Enabled())
            ClearCondition(); // Each asset is then fetched when it is first used.
        else if (cellular_.Enabled() || network_.InternetReachability() == host::Reachability::LocalNetwork)
            InitializeDownload();
        else
            questions_.OnNext(Question::DownloadRequired);
    });
}

void AssetDownloadCondition::AcceptCellularDownload() {
    // Leaves the toggle on, so that an Initialize which reads it again downloads without asking.
    cellular_.ForceAs(Vantrel::ForcedState::On);
    InitializeDownload();
}

void AssetDownloadCondition::DeclineCellularDownload() {
    Measure(downloads_.CheckNecessaryDownloadSize(), [this] { questions_.OnNext(Question::NecessaryDownloadFailed); });
}

void AssetDownloadCondition::Measure(const rx::Observable<qint64>& sizes, std::function<void()> whenAnythingIsMissing) {
    sizes.Timeout(scheduler_, kSizeCheckTimeout)
        .ToVector()
        .Subscribe(
            life_,
            [=, this](const std::vector<qint64>& bytes) {
                // Sizes of 0 and 0, or no sizes at all, clear the condition; 0 and 2048 run the
                // callback.
                std::ranges::any_of(bytes, std::identity()) ? whenAnythingIsMissing() : ClearCondition();
            },
            [this](const rx::Error&) { questions_.OnNext(Question::NecessaryDownloadFailed); });
}

void AssetDownloadCondition::InitializeDownload() {
    FailingAfter(kNecessaryDownloadTimeout, downloads_.NecessaryDownloadSuccess())
        .Subscribe(life_, [this](bool fetched) { necessaryDownloadSuccess_ &= fetched; });
    downloads_.AllDownloadSuccess().Subscribe(life_, [this] {
        const int total = downloads_.TotalAssetNumber();
        ++loadedItemsCount_;
        progress_.Set(static_cast<float>(loadedItemsCount_) / static_cast<float>(total));
        // Multiplies before dividing, as 1 / 3 in integers would be 0: 1 of 3 gives 33, and 3 of 3
        // gives 100.
        percent_.Set(loadedItemsCount_ * 100 / total);
    });
    FailingAfter(kOptionalDownloadTimeout, downloads_.AllDownloadSuccess())
        .Do([this](bool fetched) { allDownloadSuccess_ &= fetched; })
        .SubscribeCompleted(life_, [this] { CheckDownloadSuccess(); });
    // Comes last, so that no result of this download can arrive before the subscriptions above are
    // in place.
    downloads_.DownloadAll();
}

// Turns an error or too long a silence into one last false, so the stream still completes and the
// check at its end is reached.
rx::Observable<bool> AssetDownloadCondition::FailingAfter(std::chrono::seconds silence,
                                                          const rx::Observable<bool>& results) {
    return results.Timeout(scheduler_, silence).Catch([](const rx::Error&) { return rx::Return(false); });
}

void AssetDownloadCondition::CheckDownloadSuccess() {
    if (allDownloadSuccess_)
        ClearCondition();
    else
        questions_.OnNext(necessaryDownloadSuccess_ ? Question::DownloadFailed : Question::NecessaryDownloadFailed);
}

} // namespace Zorbel
