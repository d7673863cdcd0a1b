/*
 * Puts a monster from loaded content on a stage, moves time by hand with `frames.Step`, and checks
 * how each state shows in its animator, its lifetime and the death effect. The fixture binds
 * itself as the beam selector, so the monster takes its beam from a property that the test owns.
 */
#include "core/assets/tests/ContentFixture.h"
#include "core/items/ItemSelectors.h"
#include "core/monster/Monster.h"

namespace Zorbel {
namespace {

using namespace std::chrono_literals;

class MonsterTest : public ContentFixture, public IBeamSelector {
protected:
    MonsterTest() {
        // Bound before `Monster::Create`, because the monster has an `IBeamSelector` injected.
        app.BindInstance<IBeamSelector>(*this);
        BuiltInSoundInstaller(app);
        jaw = &Show("core/monster/tests/Jaw.qml");
        monster = &Monster::Create(*jaw, assets.Load(Content().FirstWorld().BrushingSceneMonsters())->monsters.at(0));
        frames.Step(100ms);
    }

    const rx::ReadOnlyReactiveProperty<const IBeamDescriptor*>& SelectedBeam() const override { return beam; }
    bool ShowsDeathFx() const { return jaw->findChild<QObject*>("deathFx"); }

    rx::ReactiveProperty<const IBeamDescriptor*> beam{&Content().DefaultBeam()};
    engine::Node* jaw;
    // Turns null once the monster has destroyed itself, which the tests read as its being gone.
    QPointer<Monster> monster;
};

TEST_F(MonsterTest, ActsOutItsStateAndFreezesWhilePaused) {
    EXPECT_EQ(monster->animator()->current(), "Attack");
    monster->Pause();
    const QVariant frozen = monster->property("hop");
    frames.Step(200ms);
    EXPECT_EQ(monster->property("hop"), frozen);
    monster->Resume();
    frames.Step(100ms);
    EXPECT_NE(monster->property("hop"), frozen);

    monster->CurrentState().Set(Monster::State::Hit);
    EXPECT_EQ(monster->animator()->current(), "Hit");
}

TEST_F(MonsterTest, ASlainMonsterBurstsWithItsBeamsEffectAndGoesOnTime) {
    const rx::Duration duration = monster->FinalAnimDuration();
    monster->CurrentState().Set(Monster::State::Death);
    // A state set after the death must not call it off: the effect and the removal below still
    // come on time.
    monster->CurrentState().Set(Monster::State::Attack);
    // Stops 50 ms short of the end; the next 100 ms step passes it by 50 ms.
    frames.Step(duration - 50ms);
    EXPECT_TRUE(monster && ShowsDeathFx());
    frames.Step(100ms);
    EXPECT_FALSE(monster);
    frames.Step(1s);
    EXPECT_FALSE(ShowsDeathFx());
}

TEST_F(MonsterTest, OneThatEscapesLeavesNoEffect) {
    monster->CurrentState().Set(Monster::State::Despawn);
    frames.Step(monster->FinalAnimDuration());
    EXPECT_FALSE(monster || ShowsDeathFx());
}

} // namespace
} // namespace Zorbel
