/*
 * Checks that the download percentage follows the number of assets dealt with. A fake controller
 * lets the test send one result per asset through a subject, and a scheduler moved by hand runs
 * the condition's waiting work, so `Percent()` can be read after each result.
 */
#include "core/assets/AssetDownloadController.h"
#include "core/assets/tests/ContentFixture.h"
#include "core/startup/AssetDownloadCondition.h"
#include "platform/rx/ManualScheduler.h"

namespace Zorbel {
namespace {

/// Assets that are all missing, and that are fetched when the test says.
class MissingAssets final : public IAssetDownloadController {
public:
    explicit MissingAssets(int count) : count_(count) {}

    int TotalAssetNumber() const override { return count_; }
    // The size is 1 however many assets there are, so the expected steps can't come from sizes.
    const rx::ReadOnlyReactiveProperty<qint64>& NecessaryDownloadSize() const override { return size_; }
    const rx::ReadOnlyReactiveProperty<qint64>& AllDownloadSize() const override { return size_; }
    rx::Observable<qint64> CheckTotalDownloadSize() override { return rx::Return(size_.Value()); }
    rx::Observable<qint64> CheckNecessaryDownloadSize() override { return rx::Return(size_.Value()); }
    // Stays silent, so that progress can come only from `fetched`.
    rx::Observable<bool> NecessaryDownloadSuccess() override { return rx::Never<bool>(); }
    rx::Observable<bool> AllDownloadSuccess() override { return fetched; }
    void DownloadAll() override {}

    rx::Subject<bool> fetched;

private:
    int count_;
    rx::ReactiveProperty<qint64> size_{1};
};

using AssetDownload = ContentFixture;

TEST_F(AssetDownload, ThePercentageCountsWholeAssets) {
    // Shares are rounded down to whole per cent: of 3 assets, one gives 33, two give 66 and three
    // give 100.
    const std::map<int, std::vector<int>> shownFor{{10, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}}, {3, {33, 66, 100}}};
    for (const auto& [count, expected] : shownFor) {
        MissingAssets assets(count);
        rx::ManualScheduler scheduler;
        AssetDownloadCondition condition(assets, app.Resolve<Vantrel::DownloadOnCellularToggle>(),
                                         app.Resolve<Vantrel::AskDownloadAssetsToggle>(), app.Resolve<host::INetwork>(),
                                         scheduler, app.Resolve<engine::Storage>());
        // A subject keeps nothing for late subscribers, so the condition has to be running before
        // the first result is sent.
        condition.Initialize();
        scheduler.Advance();
        std::vector<int> shown;
        // For 3 assets the results are true, false, true, and the false one still takes the
        // percentage from 33 to 66.
        for (int fetched = 0; fetched < count; ++fetched) {
            assets.fetched.OnNext(fetched % 2 == 0); // A failed asset is dealt with too.
            shown.push_back(condition.Percent().Value());
        }
        EXPECT_EQ(shown, expected) << count;
    }
}

} // namespace
} // namespace Zorbel
