#include "rewards/score/LeftoverRewards.h"

#include "core/assets/GameContent.h"
#include "core/brushing/PendingReward.h"
#include "core/items/ItemDescriptors.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "platform/di/Container.h"
#include "platform/engine/storage/Storage.h"
#include "playerdata/profiles/ProfileListObserver.h"
#include "rewards/score/ScoreRules.h"

#include <QObject>
#include <map>
#include <set>

namespace Zorbel::Rewards {
namespace {

/// Pays what a run left for the next start, and what this run owes: a reward that the device kept neither a record nor
/// a payment of is paid as soon as it takes a write again.
class LeftoverRewardPayer {
public:
    LeftoverRewardPayer(const Vantrel::IProfileListObserver& profiles, IReactiveGameProgressRepository& repository,
                        PendingRewards& pending, const RewardPayer& payer, const GameContent& content,
                        engine::Storage& storage)
        : pending_(pending), payer_(payer), content_(content), storage_(storage) {
        // Only the first time: what a brushing of this run keeps is its own reward scene's to pay.
        profiles.ProfilesStream().Subscribe(life_, [this, &repository](const Vantrel::ProfileHolder& holder) {
            holder.Take(1).Subscribe(life_, [this, &repository](const Vantrel::ProfilePtr& profile) {
                repository.Observe(*profile)
                    .First([](const ReactiveGameProgress* progress) { return progress != nullptr; })
                    .Subscribe(life_, [this, id = profile->ID()](ReactiveGameProgress* progress) {
                        progress_.insert_or_assign(id, progress);
                        if (paid_.insert(id).second)
                            Pay(*progress, id);
                    });
            });
        });
        // After the write that was kept, never inside it: that may be another change's.
        storage_.Full().Subscribe(life_, [this](bool full) {
            if (!full && !pending_.Owed().empty())
                QMetaObject::invokeMethod(
                    &turn_, [this] { PayOwed(); }, Qt::QueuedConnection);
        });
    }

private:
    void Pay(ReactiveGameProgress& progress, qint64 profileId) {
        const auto reward = pending_.Find(profileId);
        if (reward && pending_.WasPaid(*reward, progress))
            return pending_.Forget(profileId);
        const WorldDescriptor* world = reward ? content_.FindWorld(reward->worldId) : nullptr;
        if (!world)
            return;
        const auto masks = world->MaskDescriptors();
        const auto gift = std::ranges::find(masks, reward->maskGift, &IMaskDescriptor::Identifier);
        const IMaskDescriptor* mask = gift != masks.end() ? *gift : nullptr;
        payer_.Pay(progress, profileId, *world, reward->level, reward->collectedDiamonds, reward->diamondsGift, mask);
    }

    // Its record first, so that a run killed from then on leaves it for the next start; then the one payment, marked
    // as any other.
    void PayOwed() {
        for (const qint64 profileId : pending_.Owed()) {
            if (storage_.Full().Value())
                return;
            const auto progress = progress_.find(profileId);
            if (progress != progress_.end() && pending_.KeepOwed(profileId))
                Pay(*progress->second, profileId);
        }
    }

    PendingRewards& pending_;
    const RewardPayer& payer_;
    const GameContent& content_;
    engine::Storage& storage_;
    std::set<qint64> paid_;
    /// Each profile's progress, which stays good as long as the app runs.
    std::map<qint64, ReactiveGameProgress*> progress_;
    QObject turn_;
    rx::Lifetime life_;
};

} // namespace

void LeftoverRewardInstaller(di::Container& container) {
    container.Bind<RewardPayer>();
    container.Bind<LeftoverRewardPayer>().Eager();
}

} // namespace Zorbel::Rewards
