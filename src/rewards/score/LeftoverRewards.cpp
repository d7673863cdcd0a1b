#include "rewards/score/LeftoverRewards.h"

#include "core/assets/GameContent.h"
#include "core/brushing/PendingReward.h"
#include "core/items/ItemDescriptors.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "platform/di/Container.h"
#include "playerdata/profiles/ProfileListObserver.h"
#include "rewards/score/ScoreRules.h"

#include <set>

namespace Zorbel::Rewards {
namespace {

class LeftoverRewardPayer {
public:
    LeftoverRewardPayer(const Vantrel::IProfileListObserver& profiles, IReactiveGameProgressRepository& repository,
                        PendingRewards& pending, const RewardPayer& payer, const GameContent& content)
        : pending_(pending), payer_(payer), content_(content) {
        // Only the first time: what a brushing of this run keeps is its own reward scene's to pay.
        profiles.ProfilesStream().Subscribe(life_, [this, &repository](const Vantrel::ProfileHolder& holder) {
            holder.Take(1).Subscribe(life_, [this, &repository](const Vantrel::ProfilePtr& profile) {
                repository.Observe(*profile)
                    .First([](const ReactiveGameProgress* progress) { return progress != nullptr; })
                    .Subscribe(life_, [this, id = profile->ID()](ReactiveGameProgress* progress) {
                        if (paid_.insert(id).second)
                            Pay(*progress, id);
                    });
            });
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

    PendingRewards& pending_;
    const RewardPayer& payer_;
    const GameContent& content_;
    std::set<qint64> paid_;
    rx::Lifetime life_;
};

} // namespace

void LeftoverRewardInstaller(di::Container& container) {
    container.Bind<RewardPayer>();
    container.Bind<LeftoverRewardPayer>().Eager();
}

} // namespace Zorbel::Rewards
