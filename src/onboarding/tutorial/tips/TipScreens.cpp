/*
 * Lets the reader pick between the tutorial and two lists of tips, open one tip from a list, and
 * go back the same way. Each presenter binds its controller in `Install` and connects its clicks
 * to it in `Start`. The controllers log first and then send an event to the `TutorialMachine`.
 * Where the next screen needs data, the event carries a callback that binds it in that screen's
 * container, and a `TipVisit` is what travels this way between list and detail.
 */
#include "foundation/preferences/Toggles.h"
#include "onboarding/tutorial/flow/TutorialNavigation.h"
#include "platform/engine/nodes/Node.h"
#include "ui/tips/Tips.h"

namespace Zorbel::Tutorial {

using enum TutorialAnalyticsEvent;

namespace {

/// The id of the `QString` that names the tip to show in full.
constexpr char kTipName[] = "Zorbel.Tutorial.TipName";

/// The list being read and the step, if any, that opened it. Both go with the reader from the list to a tip and back.
class TipVisit {
public:
    // A null `origin` means that no step opened the list. Both values are copied, so a visit stays
    // whole without the objects it was made from.
    TipVisit(const TipList& list, const TutorialScreens* origin)
        : list_(list), origin_(origin ? std::optional(*origin) : std::nullopt) {}

    // Binds the same two types that the constructor takes, so that the next screen can build an
    // equal `TipVisit` from its own container. Without an origin none is bound, rather than
    // `None`.
    void BindIn(di::Container& screen) const {
        screen.BindValue(list_);
        if (origin_)
            screen.BindValue(*origin_);
    }

    /// What leads from the list back to where it was opened.
    TutorialEvents WayBack() const {
        // A list opened from `FreeBrushing` returns there by the event of that name, while one
        // without an origin counts as `None` and falls through to `Previous`. A further step that
        // opens tips needs its own case here, or its reader goes to `Previous` as well.
        switch (origin_.value_or(TutorialScreens::None)) {
        case TutorialScreens::FaceUnlock: return TutorialEvents::FaceUnlock;
        case TutorialScreens::PutBrushInMouth: return TutorialEvents::BrushInMouth;
        case TutorialScreens::FreeBrushing: return TutorialEvents::FreeBrushing;
        default: return TutorialEvents::Previous;
        }
    }

private:
    TipList list_;
    std::optional<TutorialScreens> origin_;
};

class TipSelectionScreenController {
public:
    // The toggle is kept by reference and asked only when the tutorial is requested.
    TipSelectionScreenController(TutorialMachine& screens, TutorialAnalytics& analytics,
                                 const Vantrel::NewTutorialToggle& newTutorial)
        : screens_(screens), analytics_(analytics), newTutorial_(newTutorial) {}

    void RequestPreviousScreen() {
        analytics_.LogEvent(ScreenEngagement_GoBackFromTipSelection);
        screens_.HandleEvent(TutorialEvents::Exit);
    }
    void RequestTroubleshootScreen() {
        Open(TroubleshootTipList(), ScreenEngagement_GoToTroubleshootTips, "Tutorial_TroubleshootTips");
    }
    void RequestHowToPlayScreen() {
        Open(HowToPlayTipList(), ScreenEngagement_GoToHowToPlayTips, "Tutorial_HowToPlayTips");
    }
    void RequestTutorial() {
        analytics_.LogEvent(ScreenEngagement_GoToTutorial);
        screens_.HandleEvent(newTutorial_.Enabled() ? TutorialEvents::GoToTutorial : TutorialEvents::GoToOldTutorial);
    }

private:
    // Shared by both lists, which differ only in what is logged and bound. No origin is handed
    // over, as no step of the tutorial opened the list. The callback holds its own copy of the
    // list, since the reference need not outlive this call.
    void Open(const TipList& list, TutorialAnalyticsEvent event, const QString& screenName) {
        analytics_.LogEvent(event);
        analytics_.LogScreen(screenName);
        screens_.HandleEvent(TutorialEvents::GoToTips, [list](di::Container& screen) { screen.BindValue(list); });
    }

    TutorialMachine& screens_;
    TutorialAnalytics& analytics_;
    const Vantrel::NewTutorialToggle& newTutorial_;
};

class TipListScreenController final : public ITipListScreenController {
public:
    TipListScreenController(const TipVisit& visit, TutorialMachine& screens, TutorialAnalytics& analytics)
        : visit_(visit), screens_(screens), analytics_(analytics) {}

    void RequestDetailScreen(const QString& tipName) override {
        analytics_.LogEventWithSuffix(ScreenEngagement_GoToTipDetail, "_" + tipName);
        // `visit = visit_` copies the visit itself, although the member is a reference. The
        // callback therefore does not depend on this controller or its container when it runs.
        screens_.HandleEvent(TutorialEvents::Next, [visit = visit_, tipName](di::Container& screen) {
            visit.BindIn(screen);
            // The id sets this string apart from any other `QString` in the container.
            // `TutorialTipDetailPresenter` asks for it by the same id.
            screen.BindValue(tipName).WithId(kTipName);
        });
    }
    void RequestPreviousScreen() {
        analytics_.LogEvent(ScreenEngagement_GoBackFromTipList);
        // Nothing is bound on this way out, as the visit ends with the list.
        screens_.HandleEvent(visit_.WayBack());
    }

private:
    const TipVisit& visit_;
    TutorialMachine& screens_;
    TutorialAnalytics& analytics_;
};

class TipDetailScreenController {
public:
    TipDetailScreenController(const TipVisit& visit, TutorialMachine& screens, TutorialAnalytics& analytics)
        : visit_(visit), screens_(screens), analytics_(analytics) {}

    void RequestPreviousScreen() {
        analytics_.LogEvent(ScreenEngagement_GoBackFromTipDetail);
        // The list must be handed back along with the origin. Otherwise a reader of the
        // how-to-play tips would return to the troubleshooting tips, which
        // `TutorialTipListPresenter` binds when it has no list, and `WayBack` would have lost the
        // step.
        screens_.HandleEvent(TutorialEvents::Previous, [visit = visit_](di::Container& list) { visit.BindIn(list); });
    }

private:
    const TipVisit& visit_;
    TutorialMachine& screens_;
    TutorialAnalytics& analytics_;
};

} // namespace

/// Offers the tutorial and the two lists of tips.
class TipSelectionScreenPresenter : public engine::Node {
    Q_OBJECT
    using Self = TipSelectionScreenPresenter;

Q_SIGNALS:
    void backClicked();
    void troubleshootClicked();
    void howToPlayClicked();
    void tutorialClicked();

private:
    void Install(di::Container& container) override { container.Bind<TipSelectionScreenController>(); }

    void Start() override {
        On(&Self::backClicked, [this] { controller_->RequestPreviousScreen(); });
        On(&Self::troubleshootClicked, [this] { controller_->RequestTroubleshootScreen(); });
        On(&Self::howToPlayClicked, [this] { controller_->RequestHowToPlayScreen(); });
        On(&Self::tutorialClicked, [this] { controller_->RequestTutorial(); });
    }

    engine::Injected<TipSelectionScreenController> controller_{this};
};
ZORBEL_QML_TYPE(TipSelectionScreenPresenter);

/// Shows the list that it was handed, and else the troubleshooting tips.
class TutorialTipListPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, titleTextId)
    ZORBEL_PROPERTY(QStringList, tips)

Q_SIGNALS:
    void backClicked();

private:
    void Install(di::Container& container) override {
        // `IfNotBound` makes this a fallback that yields to a list bound by the screen before.
        container.BindValue(TroubleshootTipList()).IfNotBound();
        container.Bind<TipVisit>();
        // Reachable as the interface for whoever asks only for a tip's detail. The presenter
        // injects the class itself, on which it calls `RequestPreviousScreen`.
        container.Bind<TipListScreenController>().As<ITipListScreenController>();
    }

    void Start() override {
        titleTextId.Set(list_->titleTextId);
        tips.Set(list_->tips);
        On(&TutorialTipListPresenter::backClicked, [this] { controller_->RequestPreviousScreen(); });
    }

    engine::Injected<TipList> list_{this};
    engine::Injected<TipListScreenController> controller_{this};
};
ZORBEL_QML_TYPE(TutorialTipListPresenter);

/// Shows one tip in full.
class TutorialTipDetailPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, titleTextId)
    ZORBEL_PROPERTY(QString, tipName)

Q_SIGNALS:
    void backClicked();

private:
    void Install(di::Container& container) override {
        // Built from the list and origin that `BindIn` put here, which makes it equal to the visit
        // of the list screen.
        container.Bind<TipVisit>();
        container.Bind<TipDetailScreenController>();
    }

    void Start() override {
        titleTextId.Set(list_->titleTextId);
        tipName.Set(*tipName_);
        On(&TutorialTipDetailPresenter::backClicked, [this] { controller_->RequestPreviousScreen(); });
    }

    engine::Injected<TipList> list_{this};
    engine::Injected<QString> tipName_{this, kTipName};
    engine::Injected<TipDetailScreenController> controller_{this};
};
ZORBEL_QML_TYPE(TutorialTipDetailPresenter);

} // namespace Zorbel::Tutorial

#include "TipScreens.moc"
