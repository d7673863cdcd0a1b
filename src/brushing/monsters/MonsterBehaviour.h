#pragma once

#include "core/monster/Monster.h"
#include "foundation/camera/MouthZone.h"

namespace Zorbel {
class IGameplaySequenceRunner;
}

namespace Zorbel::Brushing {

class IPauseController;
class IZoneMatchChecker;

/// Says when a monster comes, what it does, and when its time is up.
class MonsterBehaviour {
public:
    MonsterBehaviour(const IGameplaySequenceRunner& runner, const IZoneMatchChecker& zoneMatch,
                     const IPauseController& pauseController);

    rx::Observable<Vantrel::MouthZone16> SpawnMonsterOnZone() const;
    /// One value, when no more than `deathAnimDuration` is left of the present zone's time.
    rx::Observable<> StartDespawnNotification(rx::Duration deathAnimDuration) const;
    const rx::ReadOnlyReactiveProperty<Monster::State>& DisplayedMonsterState() const { return displayedState_; }
    const rx::ReadOnlyReactiveProperty<bool>& MonsterPaused() const { return paused_; }

private:
    const IGameplaySequenceRunner& runner_;
    bool gameStarted_ = false;
    rx::DerivedProperty<Monster::State> displayedState_;
    rx::DerivedProperty<bool> paused_;
};

} // namespace Zorbel::Brushing
