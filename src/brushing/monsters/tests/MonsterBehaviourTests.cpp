/*
 * Checks the monsters on the jaw stage, with the child's brushing, the pause and the frames all
 * driven by hand. The first test reads the sequences themselves, and the others run a loaded
 * scene. The tests look at the monster's state, its animator's speed and the hints sent to the
 * detector.
 */
#include "brushing/jaw/tests/JawStage.h"
#include "platform/data/Json.h"

namespace Zorbel::Brushing {
namespace {

using namespace std::chrono_literals;
using State = Monster::State;
using Vantrel::MouthZone16;

using MonsterBehaviourTest = JawStage;

TEST(Sequences, EachVisitsEveryZoneOnce) {
    const auto sequences =
        data::FromJson<GameplaySequenceList>(data::ReadJsonFile(":/brushing/monsters/sequences.json"));
    // Without this an empty file would pass, as the loop would check nothing.
    ASSERT_FALSE(sequences.empty());
    for (const GameplaySequence& sequence : sequences)
        EXPECT_TRUE(std::ranges::is_permutation(sequence, data::EnumValues<MouthZone16>()));
}

TEST_F(MonsterBehaviourTest, IsHitOnlyInItsZoneAndOnlyWhileTheGameRuns) {
    child.running.Set(false);
    OpenAndLoad();
    Monster* monster = MonsterOn(zone);
    ASSERT_TRUE(monster);
    child.Brush(zone);
    EXPECT_EQ(monster->CurrentState().Value(), State::Attack);
    EXPECT_EQ(monster->animator()->speed(), 1) << "the time before the start is no pause";

    runner->Start();
    child.running.Set(true);
    child.Brush(zone);
    EXPECT_EQ(monster->CurrentState().Value(), State::Hit);

    child.running.Set(false);
    // A detection without a match would mean Attack if the pause did not hold it back.
    child.results.OnNext({});
    EXPECT_EQ(monster->CurrentState().Value(), State::Hit);
    EXPECT_EQ(monster->animator()->speed(), 0);

    child.running.Set(true);
    child.Brush(MouthZone16::UpIncInt);
    EXPECT_EQ(monster->CurrentState().Value(), State::Attack);
    EXPECT_EQ(monster->animator()->speed(), 1);
}

TEST_F(MonsterBehaviourTest, EachZoneHasItsHintAndItsMonsterWhichDiesOrFleesAsItsTimeEnds) {
    OpenAndLoad();
    runner->Start();
    // Each pass steps 1.5 + 1 + 0.5 = 3 s, so the 16 passes take 48 s. The zones of odd steps
    // count as slain, which gives eight deaths and eight escapes.
    for (int step = 0; step < 16; ++step) {
        SCOPED_TRACE(step);
        frames.Step(1500ms);
        EXPECT_EQ(child.hints.back(), Vantrel::ToDetectionZone(zone));
        Monster* monster = MonsterOn(zone);
        ASSERT_TRUE(monster);
        EXPECT_EQ(monster->CurrentState().Value(), State::Attack);
        if (step % 2)
            child.slain.insert(zone);

        frames.Step(1s);
        // The monster's end has begun by now, so this match must no longer turn it to Hit.
        child.Brush(zone);
        EXPECT_EQ(monster->CurrentState().Value(), step % 2 ? State::Death : State::Despawn);
        frames.Step(500ms);
    }
    // A little extra time lets the last monster go.
    frames.Step(200ms);
    EXPECT_FALSE(jaw->Find<Monster>());
    // One hint for each zone and none repeated.
    EXPECT_EQ(child.hints.size(), 16u);
}

TEST_F(MonsterBehaviourTest, TheFirstWorldsMonstersStandInForThoseThatFailToLoad) {
    const WorldDescriptor withoutMonsters;
    app.BindInstance<const IWorldDescriptor>(withoutMonsters);
    OpenAndLoad();
    EXPECT_TRUE(MonsterOn(zone));
}

} // namespace
} // namespace Zorbel::Brushing
