#pragma once

namespace di {
class Container;
}

namespace Zorbel::Rewards {

/// For the app: the `RewardPayer`, and the payment, as soon as a child's progress is there at the start, of a reward
/// that the last run kept and never paid, because it ended between the brushing and its reward scene.
void LeftoverRewardInstaller(di::Container& container);

} // namespace Zorbel::Rewards
