/*
 * Carries out one random deed for a call of Act() and then lets game time pass. Act() tries its
 * chances in order: restart, login, brushing, meddling with the surroundings, and last an ordinary
 * control or a wait for one. Deeds go into a short trail, under the place where they began, so
 * that a failing test can print what led up to it. The choices come from random_, so adding or
 * moving a draw changes what a given seed plays.
 */
#include "soak/Monkey.h"

#include "core/progress/GameProgress.h"
#include "support/roads/Gate.h"
#include "support/roads/Startup.h"

#include <QQuickWindow>

namespace Zorbel::Testing {
namespace {

constexpr int kTrailLength = 25;
/// Longer than a brushing, and than the longest time-out.
constexpr double kLongestWait = 300;

const QStringList kTexts{
    "Mia", "", "x", "<b>Zoë</b>", "{0}", "小明", "parent@example.org", "13800138000", "123456", QString(40, 'W')};
// Repeated entries weight the draw: of ten, two turn the network to wifi and one cuts it off, so
// the game spends more time in working conditions than in broken ones.
const QStringList kDeviceSettings{"network=none",    "network=wifi",   "network=wifi",   "network=cellular",
                                  "camera=denied",   "camera=granted", "camera=granted", "gallery=denied",
                                  "gallery=granted", "gallery=granted"};
const QStringList kChildSettings{"face=off", "brush=off", "face=on", "brush=on", "face=on", "brush=on"};

} // namespace

void Monkey::Act() {
    // A game that has quit must be running again before the lines below ask it for its scene and
    // controls.
    if (player_.App().Host().application.HasQuit() || OneIn(1500)) {
        Note("restart");
        player_.Restart();
    }
    visited_.insert(Place());

    // The order decides the odds. On the world map a tenth of the calls start a brushing, 9/10 x
    // 1/12 = 7.5% meddle, and the other 82.5% go to the controls.
    if (player_.Scene() == "Onboarding" && OneIn(80)) {
        GetAnAccount();
    } else if (player_.Scene() == "WorldMap" && OneIn(10)) {
        GoBrushing();
    } else if (OneIn(12)) {
        Meddle();
    } else if (const QStringList controls = player_.Look().Controls(); controls.isEmpty()) {
        WaitForAWayOn();
    } else {
        // Errors are dropped for controls alone. Those from the other branches reach the caller,
        // which is how a dead end found by WaitForAWayOn() gets reported.
        try {
            controls.contains("Key0") && OneIn(3) ? SolveGate(player_) : Use(ChooseControl(controls));
        } catch (const PlayerError&) {
            // The control went away meanwhile.
        }
    }
    // While brushing, the only control pauses: keep hands off often enough to reach the end.
    const int patience = player_.Scene().endsWith("Brushing") ? 3 : 25;
    // The shortest wait lets the next deed fall while the screen may still be changing.
    player_.Wait(OneIn(patience) ? 12 : OneIn(3) ? 0.02 : 0.55);
}

QString Monkey::Place() {
    return player_.Scene() + '/' + player_.Screen();
}

QString Monkey::ChooseControl(const QStringList& controls) {
    const QString& one = random_.Pick(controls);
    const QString& other = random_.Pick(controls);
    // The less used of two draws wins, and a tie goes to the first: with 4 and 1 earlier tries the
    // second is taken. Counts belong to a place, so a control of the same name on another screen
    // starts from 0.
    const QString& rarer = tries_[Place() + one] <= tries_[Place() + other] ? one : other;
    ++tries_[Place() + rarer];
    return rarer;
}

void Monkey::Use(const QString& control) {
    QQuickItem& item = *player_.Look().Named(control);
    // Taken before the first tap, which may remove the item; the repeated taps below go to this
    // point and do not touch the item again.
    const QPointF centre = Sight::CentreOf(item);
    if (item.inherits("QQuickTextInput")) {
        Note("type into " + control);
        player_.Type(control, random_.Pick(kTexts));
    } else if (OneIn(item.inherits("QQuickAbstractButton") ? 12 : 2)) {
        Note("drag " + control);
        player_.Drag(control, {random_.Range(-900.0f, 900.0f), random_.Range(-900.0f, 900.0f)}, 0.15);
    } else {
        Note("tap " + control);
        do
            player_.TapAt(centre);
        while (OneIn(6));
    }
}

void Monkey::Meddle() {
    // Splits at the first '=': "camera=denied" becomes "camera" and "denied". The choice is noted
    // before it is applied, so the trail has it even if applying it fails.
    const auto setting = [this](const QStringList& settings) {
        const QString& chosen = random_.Pick(settings);
        Note(chosen);
        return std::pair(chosen.section('=', 0, 0), chosen.section('=', 1));
    };
    switch (random_.Range(0, 6)) {
    case 0: {
        const auto [key, value] = setting(kDeviceSettings);
        return player_.SetDevice(key, value);
    }
    case 1: {
        const auto [key, value] = setting(kChildSettings);
        return player_.SetVision(key, value);
    }
    case 2:
        Note("to the background and back");
        player_.SetDevice("background", "true");
        // 25 hours are longer than a day, so the game comes back on a later date. The clock moves
        // while the game is in the background.
        player_.Clock().Advance(std::chrono::hours(OneIn(4) ? 25 : 0));
        return player_.SetDevice("background", "false");
    case 3:
        Note("press a key");
        return player_.Press(random_.Pick(std::array{Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}));
    // Two draws in three set the rate to 0, which ends an earlier spell of failures.
    case 4: return player_.Backend().FailRandomly(OneIn(3) ? 0.3 : 0, random_.Range(0, 1000));
    default:
        Note("tap anywhere");
        const QSize window = player_.Resolve<engine::Stage>().Window().size();
        return player_.TapAt(QPoint(random_.Range(0, window.width()), random_.Range(0, window.height())));
    }
}

void Monkey::WaitForAWayOn() {
    Note("wait");
    // Meddle() may have hidden the face or the brush, and a brushing that waits for them would
    // look like a dead end.
    player_.SetVision("face", "on");
    player_.SetVision("brush", "on");
    const QString place = Place();
    player_.WaitUntil(
        "a way on", [&] { return Place() != place || !player_.Look().Controls().isEmpty(); }, kLongestWait);
}

void Monkey::GoBrushing() {
    using enum ZorbelNavigationEvents;
    const auto event = random_.Pick(std::array{GoToBrushing, GoToTimedBrushing, GoToBrushingRandomizer});
    Note(data::EnumName(event));
    // With a popup open the event is not sent, and the deed leaves just its note.
    if (player_.Look().Popup().isEmpty())
        player_.Resolve<ZorbelNavigationStateMachine>().HandleEvent(event);
}

void Monkey::GetAnAccount() {
    Note("log in");
    // Earlier meddling may have left failing requests or no network, either of which could stop
    // the login.
    player_.Backend().ClearFaults();
    player_.SetDevice("network", "wifi");
    player_.Restart();
    const auto rich = ExternalAppData{GameProgress{.diamonds = 3000}}.ToJson().toStdString();
    // The counter gives a new address for each login, so that a later one does not meet an account
    // made earlier.
    StartLoggedIn(player_, {.email = "monkey" + std::to_string(++accounts_) + "@example.org",
                            .parentalConsent = !OneIn(5),
                            .profiles = {{.progress = rich}, {.name = "Leo"}}});
}

void Monkey::Note(const QString& deed) {
    trail_ << Place() + ": " + deed;
    // The 26th entry pushes out the oldest.
    if (trail_.size() > kTrailLength)
        trail_.removeFirst();
}

} // namespace Zorbel::Testing
