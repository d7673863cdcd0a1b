/*
 * Runs the score screen: making its bindings pays the brushing, then the stars play, and the
 * monsters are counted while the jaw shows its sides. The monster presenter drives itself from one
 * jump to the next and signals when it is done. The screen's routine waits for both the jaw and
 * that signal before it plays the outro, whose end moves the flow on.
 */
#include "brushing/jaw/JawAnimationPresenter.h"
#include "core/animation/AbstractIntroOutroPresenter.h"
#include "core/assets/AssetLoader.h"
#include "core/assets/GameContent.h"
#include "core/sound/SoundManager.h"
#include "rewards/flow/RewardNavigation.h"
#include "rewards/score/ScoreRules.h"

namespace Zorbel::Rewards {

/// Counts the beaten monsters, one with each jump.
class MonsterScorePresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(engine::Animator*, animator)
    ZORBEL_PROPERTY(QString, loopTrigger)
    ZORBEL_PROPERTY(int, currentMonsterCount)
    /// The world's monsters, once they are loaded.
    ZORBEL_PROPERTY(QVariantList, looks)

public:
    // Each call starts one jump or ends the loop. With 3 slain monsters, three calls count 1, 2
    // and 3, and the fourth emits `whenEventFinished`; with none, the first call emits it at once.
    void StartMonsterJumpLoop() {
        if (currentMonsterCount() >= reward_->slainMonsters)
            return Q_EMIT whenEventFinished();
        currentMonsterCount.Set(currentMonsterCount() + 1);
        animator()->setTrigger(loopTrigger());
    }

Q_SIGNALS:
    void jumpEnded();
    void whenEventFinished();

private:
    void Created() override {
        // The end of each jump starts the next, so the count stands still if the animation never
        // reports one.
        On(&MonsterScorePresenter::jumpEnded, [this] { StartMonsterJumpLoop(); });

        // The last island has no monsters of its own.
        LoadOrStandIn(*loader_, world_->BrushingSceneMonsters(), content_->FirstWorld().BrushingSceneMonsters(),
                      *scheduler_)
            .Subscribe(Life(), [this](const BrushingSceneMonsters* set) {
                // Without a set the looks stay empty, but the counting does not depend on them and
                // goes on.
                if (set)
                    Show(*set);
            });
    }

    void Show(const BrushingSceneMonsters& set) {
        QVariantList loaded;
        for (const engine::BlueprintData& monster : set.monsters)
            loaded.append(monster.fields);
        // Set once with the whole list, so that the view never sees half of the monsters.
        looks.Set(loaded);
    }

    engine::Injected<BrushingReward> reward_{this};
    engine::Injected<IWorldDescriptor> world_{this};
    engine::Injected<GameContent> content_{this};
    engine::Injected<IAssetLoaderT<BrushingSceneMonsters>> loader_{this};
    engine::Injected<rx::IScheduler> scheduler_{this};
};
ZORBEL_QML_TYPE(MonsterScorePresenter);

/// Applies the score. It shows the stars, then the monsters and the brushed jaw side by side, and moves on by itself.
class ScoreScreenPresenter : public AbstractIntroOutroPresenter {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, greatJobVoice)
    ZORBEL_PROPERTY(engine::Animator*, starAnimator)
    ZORBEL_PROPERTY(Zorbel::Rewards::MonsterScorePresenter*, monsterScorePresenter)
    ZORBEL_PROPERTY(Zorbel::Brushing::JawAnimationPresenter*, jaw)
    /// Seconds, both.
    ZORBEL_PROPERTY(float, pauseDuration)
    ZORBEL_PROPERTY(float, nextScreenWaitTime)
    ZORBEL_PROPERTY(int, stars)

    void Install(di::Container& container) override {
        // Eager because nothing asks for it by name: making it is what pays the brushing and
        // writes the `earnedStars` that `Start` reads.
        container.Bind<ScoreUpdater>().Eager();
        container.Bind<TeethScoreController>().As<Brushing::ITeethCleanlinessController>();
    }

    void Start() override {
        stars.Set(reward_->earnedStars);
        PlayIntroAnimation();
        soundManager_->Play(greatJobVoice());
        // Connected before the routine can run, since with no monsters to count the signal comes
        // during the very first call.
        On(monsterScorePresenter(), &MonsterScorePresenter::whenEventFinished, [this] { monstersCounted_ = true; });
        // Only the first state to end counts; a later one would start a second sequence over the
        // first.
        starAnimator()->StateEnded().Take(1).Subscribe(Life(), [this](const QString&) { Run(RunAnimationSequence()); });
        OutroEnded().Subscribe(Life(), [this] { MoveOnFrom(RewardScreens::Score, *screens_); });
    }

    engine::Routine RunAnimationSequence() {
        // Returns after starting the first jump, so the counting goes on while the jaw moves.
        monsterScorePresenter()->StartMonsterJumpLoop();
        co_await ShowEverySideOfTheJaw();
        // The flag remembers a count that ended during the tour, so the wait is over at once then;
        // otherwise it lasts until the last jump.
        co_await engine::Until([this] { return monstersCounted_; });
        co_await engine::Wait{nextScreenWaitTime()};
        PlayOutroAnimation();
    }

    /// A jaw that never got its skin moves unseen, so the tour always ends.
    engine::Routine ShowEverySideOfTheJaw() {
        using Pose = Brushing::JawAnimationParameters;
        static constexpr Pose kFront{0, -0.7f}, kLeft{0.65f, -0.7f}, kRight{-0.65f, -0.7f}, kOpen{0, 0.7f};
        // Every pose is reached from the front, so the jaw goes front, left, front, open, front,
        // right, front, open: eight moves, with a pause after every second one.
        static constexpr Pose kTour[]{kLeft, kOpen, kRight, kOpen};
        for (const Pose& pose : kTour) {
            co_await jaw()->MoveJaw(kFront);
            co_await jaw()->MoveJaw(pose);
            co_await engine::Wait{pauseDuration()};
        }
    }

    engine::Injected<BrushingReward> reward_{this};
    engine::Injected<RewardStateMachine> screens_{this};
    engine::Injected<ISoundManager> soundManager_{this};
    bool monstersCounted_ = false;
};
ZORBEL_QML_TYPE(ScoreScreenPresenter);

} // namespace Zorbel::Rewards

#include "ScoreScreen.moc"
