/*
 * Helps a child whose face or toothbrush the camera has lost during free brushing. Detector
 * results become two debounced visibility flags, these are combined into one tip, and a timer
 * replaces a tip that has not helped by its "get a parent" version. The presenter shows and speaks
 * each tip as it changes, and opens the tip list on a tap.
 */
#include "core/sound/SoundManager.h"
#include "foundation/camera/Detectors.h"
#include "onboarding/tutorial/flow/TutorialStepController.h"
#include "platform/engine/nodes/Node.h"

namespace Zorbel::Tutorial {
namespace {

DATA_ENUM(Tip, Brushing, FaceNotVisible, FaceNotVisibleGetParent, ToothbrushNotVisible, ToothbrushNotVisibleGetParent);

/// Counts what a detector looks for as visible until it has been missing for `tipTrigger` without a break.
template <class Result>
rx::Observable<bool> Visibility(const rx::Observable<Result>& results, rx::Duration tipTrigger,
                                rx::IScheduler& scheduler) {
    // Repeated results are dropped before the delay is applied. Otherwise each new invalid result
    // would restart the delay, and a lasting loss might not be reported.
    return results.Select([](const Result& result) { return result.IsValid(); })
        .DistinctUntilChanged()
        .Select([tipTrigger, &scheduler](bool seen) {
            // Switch abandons the pending false as soon as true arrives. With a trigger of 3
            // seconds, a loss at 10 that ends at 12 is not reported, while one that starts at 20
            // and lasts is reported at 23.
            return seen ? rx::Return(true) : rx::Return(false).Delay(scheduler, tipTrigger);
        })
        .Switch();
}

/// Chooses the help for a lost face or, failing that, a lost brush. One that does not help gives way to "get a parent".
class FreeBrushingTipController {
public:
    /// In seconds.
    struct Durations {
        float tipTrigger, tipDisplay;
    };

    FreeBrushingTipController(Durations durations, Vantrel::IFaceDetector& faceDetector,
                              Vantrel::IBrushDetector& brushDetector, rx::IScheduler& scheduler,
                              TutorialAnalytics& analytics)
        : faceVisible_(Visibility(faceDetector.DetectionResult(), rx::Seconds(durations.tipTrigger), scheduler), true),
          toothbrushVisible_(Visibility(brushDetector.DetectionResult(), rx::Seconds(durations.tipTrigger), scheduler),
                             true),
          tipDisplay_(rx::Seconds(durations.tipDisplay)), scheduler_(scheduler) {
        // The outer lambda may capture by reference because it is used just within this
        // constructor. The inner one outlives it, so it copies the name's pointer, which refers to
        // a string literal.
        const auto logLosses = [&](const rx::Observable<bool>& visible, const char* screenName) {
            visible.Where(std::logical_not<bool>()).Subscribe(life_, [&analytics, screenName] {
                analytics.LogScreen(screenName);
            });
        };
        logLosses(faceVisible_, "Tutorial_FreeBrushing_FaceLost");
        logLosses(toothbrushVisible_, "Tutorial_FreeBrushing_ToothbrushLost");

        // Repeated tips are dropped so that a change of flag that leaves the tip alone does not
        // restart its timer. If the brush is lost while the face is already missing, the tip stays
        // FaceNotVisible and its escalation runs on.
        faceVisible_.CombineLatest(toothbrushVisible_, &FirstTipFor)
            .DistinctUntilChanged()
            .Subscribe(life_, [this](Tip tip) { Show(tip); });
    }

    const rx::ReadOnlyReactiveProperty<Tip>& CurrentTip() const { return tip_; }

private:
    static Tip FirstTipFor(bool faceVisible, bool toothbrushVisible) {
        return !faceVisible ? Tip::FaceNotVisible : !toothbrushVisible ? Tip::ToothbrushNotVisible : Tip::Brushing;
    }

    void Show(Tip tip) {
        // The old timer goes first. Left running, it could replace the new tip with the "get a
        // parent" version of the previous one.
        escalation_.Dispose();
        tip_.Set(tip);
        if (tip == Tip::Brushing)
            return;
        const Tip next = tip == Tip::FaceNotVisible ? Tip::FaceNotVisibleGetParent : Tip::ToothbrushNotVisibleGetParent;
        // With the presenter's defaults of 3 and 8 seconds, a lasting loss brings the first tip
        // after 3 seconds and this one after 11.
        escalation_ = scheduler_.After(tipDisplay_, [this, next] { tip_.Set(next); });
    }

    rx::DerivedProperty<bool> faceVisible_;
    rx::DerivedProperty<bool> toothbrushVisible_;
    rx::Duration tipDisplay_;
    rx::IScheduler& scheduler_;
    rx::ReactiveProperty<Tip> tip_{Tip::Brushing};
    rx::Subscription escalation_;
    // Declared last and therefore destroyed first, so the subscriptions tied to it end while the
    // members they use still exist.
    rx::Lifetime life_;
};

QString TextIdOf(Tip tip) {
    switch (tip) {
    case Tip::FaceNotVisible: return "tutorial/cannotSeeYou";
    case Tip::FaceNotVisibleGetParent: return "tutorial/stillCannotSeeYou";
    case Tip::ToothbrushNotVisible: return "tutorial/cannotSeeYourToothbrush";
    case Tip::ToothbrushNotVisibleGetParent: return "tutorial/stillCannotSeeYourToothbrush";
    // Covers Brushing, which has no help text. The presenter returns before asking for it.
    default: return {};
    }
}

} // namespace

/// Shows and speaks the help of the free brushing.
class FreeBrushingTipPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(float, tipTriggerDuration, 3.0f)
    ZORBEL_PROPERTY(float, tipDisplayDuration, 8.0f)
    /// The name of the `Tip`.
    ZORBEL_PROPERTY(QString, panel, "Brushing")
    /// Of the latest help, which is voiced.
    ZORBEL_PROPERTY(QString, textId)

Q_SIGNALS:
    void tipClicked();

private:
    void Install(di::Container& container) override {
        container.Bind<TutorialStepController>();
        // The durations are copied when the container is set up, so a later change of the
        // properties has no effect on this controller.
        container.Bind<FreeBrushingTipController>(
            FreeBrushingTipController::Durations{tipTriggerDuration(), tipDisplayDuration()});
    }

    void Start() override {
        controller_->CurrentTip().Subscribe(Life(), [this](Tip tip) {
            panel.Set(data::EnumName(tip));
            // The panel has already changed, but textId keeps the latest help, and nothing is
            // played.
            if (tip == Tip::Brushing)
                return;
            textId.Set(TextIdOf(tip));
            sounds_->Play(textId());
        });
        On(&FreeBrushingTipPresenter::tipClicked, [this] { step_->RequestTipScreen(); });
    }

    engine::Injected<FreeBrushingTipController> controller_{this};
    engine::Injected<TutorialStepController> step_{this};
    engine::Injected<SingleSoundManager> sounds_{this};
};
ZORBEL_QML_TYPE(FreeBrushingTipPresenter);

} // namespace Zorbel::Tutorial

#include "FreeBrushingTips.moc"
