/*
 * Tests the beam twice: as a whole on a stage with a jaw, a child who brushes and recorded audio,
 * and as the bare particle effect with hand-made frames. The stage tests step the frames after a
 * detection, because the beam shoots, hums and hits only as frames pass. The effect tests count
 * hits, of which two arrivals make one.
 */
#include "brushing/beam/ParticleBeamPresenter.h"
#include "brushing/jaw/tests/JawStage.h"

namespace Zorbel::Brushing {
namespace {

using namespace std::chrono_literals;

class BeamTest : public JawStage {
protected:
    bool Hums() const { return !audio.Playing().filter("beam-").empty(); }
};

TEST_F(BeamTest, HitsTheMonsterAndHumsOnlyWhileTheBrushIsSeenInThePrescribedZone) {
    OpenAndLoad();
    auto* beam = stage->Find<ParticleBeamPresenter>();
    std::vector<QPointF> hits;
    stage->On(beam, &ParticleBeamPresenter::hit, [&](QPointF at) { hits.push_back(at); });

    child.Brush(Vantrel::MouthZone16::UpIncInt);
    child.Brush(zone, {0, 0});
    frames.Step(2s);
    EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(Hums());

    for (int result = 0; result < 20; ++result, frames.Step(100ms))
        child.Brush(zone, {0.5f, 0.75f});
    EXPECT_EQ(beam->from(), QPointF(540, 1250));
    EXPECT_GT(hits.size(), 10u);
    const QRectF monster = MonsterOn(zone)->mapRectToItem(beam, MonsterOn(zone)->boundingRect());
    EXPECT_TRUE(std::ranges::all_of(hits, [&](QPointF at) { return monster.contains(at); }));
    // One start in two seconds of shooting shows that the loop is not restarted from frame to
    // frame.
    EXPECT_EQ(audio.Started().filter("beam-").size(), 1);

    child.Brush(zone, {0, 0});
    frames.Step(50ms);
    EXPECT_FALSE(Hums());

    child.Brush(zone);
    frames.Step(50ms);
    EXPECT_TRUE(Hums());
    beam->parentItem()->setProperty("paused", true);
    frames.Step(50ms);
    EXPECT_FALSE(Hums());
}

class ChasingParticles : public testing::Test {
protected:
    ChasingParticles() { effect.Aim({0, -1000}); }

    /// At right angles to the monster.
    void Emit() { effect.Emit({.velocity = {800, 0}, .startLifetime = 2, .remainingLifetime = 2}); }
    // Rounds to whole frames, so that 1.5 seconds are 12 frames at 8 a second.
    void Run(float seconds, int framesASecond = 60) {
        for (int frame = 0; frame < std::lround(seconds * framesASecond); ++frame)
            effect.UpdateParticles(1.0f / framesASecond);
    }

    std::vector<Particle> hits;
    ChasingParticlesEffect effect{8, {}, [this](const Particle& particle) { hits.push_back(particle); }};
};

TEST_F(ChasingParticles, EverySecondOneToArriveIsAHitAtAnyFrameRate) {
    // At 8 frames a second a particle can cover some 187 pixels in one, far more than the reach of
    // 50, so it arrives only because the effect also compares its stride with the distance. Six
    // arrivals leave the count of touches at zero for the next round.
    for (const int framesASecond : {8, 30, 144}) {
        hits.clear();
        for (int count = 0; count < 6; ++count)
            Emit();
        Run(1.5f, framesASecond);
        EXPECT_EQ(hits.size(), 3u) << framesASecond;
        EXPECT_TRUE(std::ranges::none_of(effect.Particles(), &Particle::IsAlive));
    }
}

TEST_F(ChasingParticles, OnlyThoseBornAfterAChangeOfTargetHitTheNewMonster) {
    for (int count = 0; count < 4; ++count)
        Emit();
    // Longer than the 0.2 seconds of grace, so these four keep to the old target when it changes.
    Run(0.3f);
    effect.ChangeTarget();
    effect.Aim({0, 1000});
    Emit();
    Emit();

    Run(0.2f);
    const Particle& stray = effect.Particles().front();
    EXPECT_LT(stray.velocity.y(), 0);
    // 1.7 seconds were left at the change, and a stray ages four times as fast: its normal ageing
    // and three times that on top.
    EXPECT_NEAR(stray.remainingLifetime, 1.7f - 4 * 0.2f, 0.01f);
    Run(2);
    // The two new particles make this one hit, and strays do not count towards it.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_GT(hits.front().position.y(), 900);
}

} // namespace
} // namespace Zorbel::Brushing
