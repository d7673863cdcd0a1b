#pragma once

#include "platform/engine/animation/Animator.h"
#include "platform/rx/ReactiveProperty.h"

namespace engine {
struct BlueprintData;
}

namespace Zorbel {

template <class T>
class IAssetLoaderT;
class IBeamSelector;

/// The monster on the zone to brush. It acts out the state that its owner sets, and removes itself after its last
/// animation. Its container needs an `IBeamSelector`, whose beam gives the effect of its death.
class Monster : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(engine::Animator*, animator)
    ZORBEL_PROPERTY(QVariantMap, look)

public:
    enum class State { Attack, Hit, Death, Despawn };

    /// Makes one of a world's `BrushingSceneMonsters` in `owner`'s container, under `parent` or under `owner`.
    static Monster& Create(engine::Node& owner, const engine::BlueprintData& look, QQuickItem* parent = nullptr);

    rx::ReactiveProperty<State>& CurrentState() { return currentState_; }
    /// The longer of its two ways to go.
    rx::Duration FinalAnimDuration() const;
    void Pause();
    void Resume();

    /// For the death animation to call.
    Q_INVOKABLE void spawnDeathFX();

private:
    void Created() override;
    void Start() override;
    void Act(State state);
    void PlayAnimationThenDestroy(const QString& animationName);
    float AnimationClipLength(const QString& clipName) const;

    engine::Injected<IBeamSelector> beamSelector_{this};
    engine::Injected<IAssetLoaderT<engine::BlueprintData>> loader_{this};
    rx::ReactiveProperty<State> currentState_{State::Attack};
    const engine::BlueprintData* deathFx_ = nullptr;
    bool leaving_ = false;
};

} // namespace Zorbel
