/*
 * Sets up the tutorial scene: its navigation graph, the screen for each state, the analytics and
 * the services that the screens share. The scene presenter installs all of this in its container,
 * with the camera and face detection ahead of the navigation. Events then move the machine through
 * the graph until it reaches one of two end states, which the exit handler turns into an event for
 * the application's own navigation.
 */
#include "brushing/scene/BrushingNavigation.h"
#include "core/analytics/NavigationAnalytics.h"
#include "core/navigation/ScreenNavigation.h"
#include "core/sound/SoundManager.h"
#include "foundation/camera/CameraInstallers.h"
#include "onboarding/tutorial/flow/TutorialNavigation.h"

namespace Zorbel::Tutorial {
namespace {

// One resource configures both the tutorial's own events and the logging of its screens.
constexpr auto kAnalytics = ":/onboarding/tutorial/flow/analytics.json";

struct TutorialStateGraph : ScreenStateGraph<TutorialScreens, TutorialEvents> {
    // The machine starts in None, and Initialize takes it to the selection screen. From there
    // GoToTutorial followed by Next each time gives FaceVisibility, ToothbrushVisibility,
    // PhonePlacement, FaceUnlock, PutBrushInMouth and FreeBrushing, which is left by Exit. The tip
    // list can be opened from the last three of these, and its FaceUnlock, BrushInMouth and
    // FreeBrushing events lead back to the matching screen. Exit and OldTutorial end the scene and
    // so have no transitions of their own.
    TutorialStateGraph()
        : AbstractNavigationStateGraph(State::None, Event::Initialize, {State::Exit, State::OldTutorial}) {
        using enum TutorialScreens;
        // clang-format off
        ValidNavigation = ScreenNavigationGraphBuilder<State, Event>()
            .FromScreen(None).When(Event::Initialize).GoTo(TutorialSelection).Then()
            .FromScreen(TutorialSelection)
                .When(Event::GoToTips).GoTo(TutorialTipList)
                .When(Event::GoToTutorial).GoTo(FaceVisibility)
                .When(Event::GoToOldTutorial).GoTo(OldTutorial)
                .When(Event::Exit).GoTo(Exit).Then()
            .FromScreen(TutorialTipList)
                .When(Event::Next).GoTo(TutorialTipDetail)
                .When(Event::FaceUnlock).GoTo(FaceUnlock)
                .When(Event::BrushInMouth).GoTo(PutBrushInMouth)
                .When(Event::FreeBrushing).GoTo(FreeBrushing)
                .When(Event::Previous).GoTo(TutorialSelection).Then()
            .FromScreen(TutorialTipDetail).When(Event::Previous).GoTo(TutorialTipList).Then()
            .FromScreen(FaceVisibility).When(Event::Next).GoTo(ToothbrushVisibility).Then()
            .FromScreen(ToothbrushVisibility).When(Event::Next).GoTo(PhonePlacement).Then()
            .FromScreen(PhonePlacement).When(Event::Next).GoTo(FaceUnlock).Then()
            .FromScreen(FaceUnlock)
                .When(Event::Next).GoTo(PutBrushInMouth)
                .When(Event::GoToTips).GoTo(TutorialTipList).Then()
            .FromScreen(HoldToothbrush).When(Event::Next).GoTo(PutBrushInMouth).Then()
            .FromScreen(PutBrushInMouth)
                .When(Event::Next).GoTo(FreeBrushing)
                .When(Event::GoToTips).GoTo(TutorialTipList).Then()
            .FromScreen(FreeBrushing)
                .When(Event::GoToTips).GoTo(TutorialTipList)
                .When(Event::Exit).GoTo(Exit).Then()
            .Build();
        // clang-format on
    }
};

class TutorialNavigationExitHandler final : public AbstractSceneExitHandler<TutorialScreens, TutorialEvents> {
public:
    using AbstractSceneExitHandler::AbstractSceneExitHandler;

private:
    // OldTutorial leads to the interactive tutorial and the other end state, Exit, to home. An end
    // state added to the graph would go home too unless it is handled here.
    void HandleExit(TutorialScreens exit) override {
        Leave(exit == TutorialScreens::OldTutorial ? ZorbelNavigationEvents::GoToInteractiveTutorial
                                                   : ZorbelNavigationEvents::GoToHome);
    }
};

void TutorialNavigationInstaller(di::Container& container, engine::Node& scene) {
    using enum TutorialScreens;
    // Each state that shows something needs an entry here. None, Exit and OldTutorial have none,
    // as the first precedes all screens and the other two leave the scene.
    InstallScreenNavigation<TutorialStateGraph>(
        container, scene,
        {{TutorialSelection, "onboarding/tutorial/tips/TutorialSelectionScreen.qml"},
         {TutorialTipList, "onboarding/tutorial/tips/TutorialTipListScreen.qml"},
         {TutorialTipDetail, "onboarding/tutorial/tips/TutorialTipDetailScreen.qml"},
         {FaceVisibility, "onboarding/tutorial/instructions/FaceVisibilityScreen.qml"},
         {ToothbrushVisibility, "onboarding/tutorial/instructions/ToothbrushVisibilityScreen.qml"},
         {PhonePlacement, "onboarding/tutorial/instructions/PhonePlacementScreen.qml"},
         {HoldToothbrush, "onboarding/tutorial/instructions/HoldToothbrushScreen.qml"},
         {FaceUnlock, "onboarding/tutorial/unlock/TutorialFaceUnlockScreen.qml"},
         {PutBrushInMouth, "onboarding/tutorial/unlock/PutBrushInMouthScreen.qml"},
         {FreeBrushing, "onboarding/tutorial/freebrushing/FreeBrushingScreen.qml"}});
    container.Bind<TutorialNavigationExitHandler>();
    BindAnalytics<TutorialAnalyticsEvent>(container, kAnalytics);
    BindScreenAnalytics<TutorialScreens, TutorialEvents>(container, kAnalytics);
}

} // namespace

/// Teaches a child to play in front of the camera, and holds the tips. Its screens share one camera and one voice.
class TutorialScenePresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QQuickItem*, feedbackOutputImage)

Q_SIGNALS:
    void homeClicked();

private:
    void Install(di::Container& container) override {
        // Bound under an ID so that a screen deeper in the scene can resolve this very item, as
        // opposed to any other QQuickItem. The property must be set before Install runs, because
        // it is dereferenced here.
        container.BindInstance(*feedbackOutputImage()).WithId(Brushing::kFeedbackOutputImage);
        Vantrel::CameraInstaller(container);
        Vantrel::FaceDetectionInstaller(container);
        // Bound at scene level, so the screens play through one manager and homeClicked can stop
        // whichever of them is speaking.
        container.Bind<SingleSoundManager>();
        TutorialNavigationInstaller(container, *this);
    }

    // Pairs with NotifyReady in Start: the wait is registered on creation and released once the
    // scene has started. Without the second call the loading would be left waiting.
    void Created() override { loadingListener_->WaitForSceneToLoad(); }

    void Start() override {
        // Silences the voice on the way home, so that an instruction does not go on while the
        // scene is being left.
        On(&TutorialScenePresenter::homeClicked, [this] { voice_->StopCurrentSound(); });
        loadingListener_->NotifyReady();
    }

    engine::Injected<SingleSoundManager> voice_{this};
    engine::Injected<ILoadingListener> loadingListener_{this};
};
ZORBEL_QML_TYPE(TutorialScenePresenter);

} // namespace Zorbel::Tutorial

#include "TutorialScene.moc"
