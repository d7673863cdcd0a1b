/*
 * Loads a set of monsters, then spawns one for each zone the behaviour announces and steers it
 * until it dies or flees. Two lifetimes matter here. following_ ties the present monster to the
 * detections and pauses, while the monster's own life carries the wait for its end. Every change
 * of state goes through Act, which also plays the sound.
 */
#include "brushing/jaw/JawPresenter.h"
#include "brushing/monsters/ISlainMonstersController.h"
#include "brushing/monsters/MonsterBehaviour.h"
#include "core/assets/AssetLoader.h"
#include "core/assets/GameContent.h"
#include "core/sound/SoundManager.h"
#include "platform/engine/time/Random.h"

namespace Zorbel::Brushing {

using Vantrel::MouthZone16;

/// Puts one of the world's monsters on each prescribed zone of `jaw`, and has it act and sound as the brushing goes.
class MonsterBehaviourPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::Brushing::JawPresenter*, jaw)
    /// A monster's side, as a share of the jaw's.
    ZORBEL_PROPERTY(qreal, monsterSize, 0.29)

    void Start() override {
        // More than one set may arrive. A later one with monsters in it replaces the set for the
        // spawns to come, and spawning_ keeps the zones from being subscribed to twice. An empty
        // set is passed over.
        LoadMonsters().Subscribe(Life(), [this](const BrushingSceneMonsters* loaded) {
            if (HasMonsters(loaded))
                monsters_ = loaded;
            if (monsters_ && !spawning_)
                StartSpawning();
        });
    }

    void OnDestroy() override { following_.Clear(); }

    static bool HasMonsters(const BrushingSceneMonsters* loaded) { return loaded && !loaded->monsters.empty(); }

    /// The world's monsters, or the first world's if they fail or are slow to come.
    rx::Observable<const BrushingSceneMonsters*> LoadMonsters() {
        // A set bound in the scope wins and needs no loading, unless it is empty.
        if (const BrushingSceneMonsters* bound = Scope().TryResolve<BrushingSceneMonsters>(); HasMonsters(bound))
            return rx::Return(bound);
        const IWorldDescriptor& standIn = content_->FirstWorld();
        // The explicit reference comes first, then the scope's world, then the first world.
        return LoadOrStandIn(*loader_, reference_ ? *reference_ : (world_ ? *world_ : standIn).BrushingSceneMonsters(),
                             standIn.BrushingSceneMonsters(), *scheduler_);
    }

    void StartSpawning() {
        spawning_ = true;
        behaviour_->SpawnMonsterOnZone().Subscribe(Life(), [this](MouthZone16 zone) { SpawnMonster(zone); });
    }

    // Relies on the previous monster's end having cleared following_, as nothing is cleared here.
    void SpawnMonster(MouthZone16 zone) {
        Monster& monster = Monster::Create(*this, random_->Pick(monsters_->monsters), &jaw()->Perch(zone));
        // The shorter side counts, so a jaw of 400 by 300 gives 0.29 * 300 = 87. The offset of
        // -43.5 then centres the monster on its perch.
        const qreal side = monsterSize() * std::min(jaw()->width(), jaw()->height());
        monster.setSize({side, side});
        monster.setPosition({-side / 2, -side / 2});
        sounds_->Play("monster-appear");

        behaviour_->DisplayedMonsterState().Subscribe(following_,
                                                      [this, &monster](Monster::State state) { Act(monster, state); });
        behaviour_->MonsterPaused().Subscribe(following_,
                                              [&monster](bool paused) { paused ? monster.Pause() : monster.Resume(); });
        behaviour_->StartDespawnNotification(monster.FinalAnimDuration())
            .Subscribe(monster.Life(), [this, &monster, zone] {
                // Cut the monster loose first, or the next detection would overwrite its final
                // state with Hit or Attack. This subscription hangs on the monster's life, so
                // clearing does not touch it.
                following_.Clear();
                Act(monster, slain_->IsMonsterSlainInZone(zone) ? Monster::State::Death : Monster::State::Despawn);
            });
    }

    void Act(Monster& monster, Monster::State state) {
        // Matches repeat with the detections, and without this check the sound would start again
        // on a state the monster already has.
        if (state == monster.CurrentState().Value())
            return;
        monster.CurrentState().Set(state);
        switch (state) {
        case Monster::State::Attack: sounds_->Play("monster-giggle"); break;
        case Monster::State::Hit: sounds_->Play("monster-ouch"); break;
        case Monster::State::Death: sounds_->Play("monster-swell"); break;
        case Monster::State::Despawn: sounds_->Play("monster-flee"); break;
        }
    }

    engine::Injected<MonsterBehaviour> behaviour_{this};
    engine::Injected<ISlainMonstersController> slain_{this};
    engine::MaybeInjected<BrushingSceneMonstersReference> reference_{this};
    engine::MaybeInjected<IWorldDescriptor> world_{this};
    engine::Injected<GameContent> content_{this};
    engine::Injected<IAssetLoaderT<BrushingSceneMonsters>> loader_{this};
    engine::Injected<rx::IScheduler> scheduler_{this};
    engine::Injected<ISoundManager> sounds_{this};
    engine::Injected<engine::Random> random_{this};
    const BrushingSceneMonsters* monsters_ = nullptr;
    bool spawning_ = false;
    /// Ties the present monster to the brushing, until its time is up.
    rx::Lifetime following_;
};

ZORBEL_QML_TYPE_AS(MonsterBehaviourPresenter, "Monsters");

} // namespace Zorbel::Brushing

#include "MonsterBehaviourPresenter.moc"
