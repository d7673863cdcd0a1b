/*
 * Turns the sequence runner, the zone match and the pause state into what a monster shows and when
 * it comes and goes. Matches count only from the start notification on, and only while the
 * brushing runs. One flag, set by that notification, is shared by both derived properties.
 */
#include "brushing/monsters/MonsterBehaviour.h"

#include "brushing/monsters/ZoneMatch.h"
#include "brushing/pause/IPauseController.h"
#include "core/timing/GameplaySequence.h"

namespace Zorbel::Brushing {

// Detections that arrive while the time stands still are filtered out, so the last state stays on
// display. paused_ also needs gameStarted_, since IsRunning is false before the start too and that
// is no pause.
MonsterBehaviour::MonsterBehaviour(const IGameplaySequenceRunner& runner, const IZoneMatchChecker& zoneMatch,
                                   const IPauseController& pauseController)
    : runner_(runner), displayedState_(runner.StartNotification()
                                           .Do([this] { gameStarted_ = true; })
                                           .SelectMany(zoneMatch.ZoneMatch())
                                           .Where([&pauseController] { return pauseController.IsRunning().Value(); })
                                           .Select([](const std::pair<bool, Vantrel::DetectionMouthZone16>& seen) {
                                               return seen.first ? Monster::State::Hit : Monster::State::Attack;
                                           })),
      paused_(pauseController.IsRunning().Select([this](bool running) { return gameStarted_ && !running; })) {}

rx::Observable<Vantrel::MouthZone16> MonsterBehaviour::SpawnMonsterOnZone() const {
    return runner_.Zone();
}

rx::Observable<> MonsterBehaviour::StartDespawnNotification(rx::Duration deathAnimDuration) const {
    const float lead = std::chrono::duration<float>(deathAnimDuration).count();
    return runner_.RemainingDurationInZone().Where([lead](float left) { return left <= lead; }).Take(1).AsUnit();
}

} // namespace Zorbel::Brushing
