/*
 * Plays the app frame by frame: it sends pointer and key events to the window and steps the game
 * until the expected thing is in view. Gestures on a named control go through Reach, which waits
 * until the control can be touched and gives the point to press. All waiting ends up in Step,
 * which advances the loop by one frame and, if an album folder is set, keeps pictures. Open and
 * Close build and drop the game, while the clock, service, log and collected faults stay with the
 * Player. A wait that runs out throws a PlayerError describing what was in view.
 */
#include "support/Player.h"

#include "core/navigation/NavigationRoot.h"
#include "core/scenes/SceneNavigationPresenter.h"
#include "foundation/logging/Logger.h"
#include "platform/engine/storage/Storage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQuickWindow>

// Qt matches shortcuts before a key reaches the window. It exports this for tests that send their own keys.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* receiver, ulong timestamp, int key,
                                               Qt::KeyboardModifiers modifiers, const QString& text, bool autoRepeat,
                                               ushort count);

namespace Zorbel::Testing {
namespace {

/// Longer than the navigation's debounce.
constexpr double kReactionTime = 0.6;
constexpr double kPatience = 15;
// A view has to stay the same for this many frames, 1.5 seconds, before its picture is taken,
// unless Reach brings that forward.
constexpr int kFramesBeforePicture = 90;

// Game time runs at 60 frames a second, so 0.05 seconds are 3 frames. The result is at least 1, so
// even a wait of zero seconds steps once.
int Frames(double seconds) {
    return std::max(1, qRound(seconds * 60));
}

/// A weekday morning outside every season.
QDateTime StartOfTime() {
    return {QDate(2026, 3, 10), QTime(8, 0)};
}

/// Brings an item into the middle of each list around it that it is not in view of.
void ScrollTo(QQuickItem& item) {
    // Goes from the innermost list outwards and maps the centre anew each time, since scrolling an
    // inner list moves the item within the outer ones.
    for (QQuickItem* list = item.parentItem(); list; list = list->parentItem()) {
        const QPointF centre = item.mapToItem(list, item.boundingRect().center());
        // A centre within 20 pixels of an edge counts as out of view. In a list 400 high, a centre
        // at 390 lies beyond 380, so the content moves by 390 - 200 = 190, or as far as it goes.
        if (!list->inherits("QQuickFlickable") || list->boundingRect().adjusted(20, 20, -20, -20).contains(centre))
            continue;
        const QPointF offset = centre - list->boundingRect().center();
        const auto scroll = [list](const char* position, const char* origin, qreal room, qreal by) {
            const qreal start = list->property(origin).toReal();
            // Content that fits its list has no room to scroll, and a negative room would give
            // clamp an upper bound below its lower one.
            if (room > 0)
                list->setProperty(position, std::clamp(list->property(position).toReal() + by, start, start + room));
        };
        scroll("contentX", "originX", list->property("contentWidth").toReal() - list->width(), offset.x());
        scroll("contentY", "originY", list->property("contentHeight").toReal() - list->height(), offset.y());
    }
}

} // namespace

/// While it lives, collects the warnings that mean a fault of ours: from QML, of a bad drawing, of a misused Qt.
class Player::WarningTrap {
public:
    // Qt takes a plain function as handler, so the state is static and only one trap may live at a
    // time. A second would record Handle itself as the previous handler and forward messages to
    // itself without end.
    explicit WarningTrap(QStringList& warnings) {
        warnings_ = &warnings;
        previous_ = qInstallMessageHandler(&Handle);
    }
    ~WarningTrap() { qInstallMessageHandler(previous_); }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        const QLatin1String category(context.category);
        // Log lines reach `log_` through the logger's own stream, so they are dropped here.
        if (category == QLatin1String("zorbel.log"))
            return;
        const bool ours = text.contains("qrc:") || text.contains(".svg") || text.contains("Internal problem") ||
                          category == QLatin1String("qml") || category == QLatin1String("qt.svg");
        // Only warnings are collected. Other types, critical ones included, go on to the previous
        // handler even when they come from QML.
        if (type == QtWarningMsg && ours)
            *warnings_ << text;
        else if (!text.startsWith("QStandardPaths"))
            previous_(type, context, text);
    }

    static inline QStringList* warnings_ = nullptr;
    static inline QtMessageHandler previous_ = nullptr;
};

Player::Player(PlayerOptions options) : options_(std::move(options)), album_(qEnvironmentVariable("ZORBEL_ALBUM")) {
    if (options_.dataFolder.isEmpty())
        options_.dataFolder = temporaryFolder_.emplace().path();
    // Put first, so that a locale given in the options is set after it in Open. Setting the
    // variable to an empty text leaves the locale out altogether.
    if (const QString locale = qEnvironmentVariable("ZORBEL_LOCALE", "en_US"); !locale.isEmpty())
        options_.device.prepend("locale=" + locale);
    if (const int height = qEnvironmentVariableIntValue("ZORBEL_WINDOW_HEIGHT"))
        options_.windowSize.setHeight(height);

    const std::filesystem::path folder = options_.dataFolder.toStdString();
    // Clock, offset and service are shared pointers, so a second Player keeps them alive even if
    // the first is destroyed before it.
    clock_ = options_.beside ? options_.beside->clock_ : std::make_shared<engine::Clock>(StartOfTime());
    serviceAhead_ = options_.beside ? options_.beside->serviceAhead_
                                    : std::make_shared<std::atomic<std::chrono::seconds>>(std::chrono::seconds());
    if (options_.beside) {
        service_ = options_.beside->service_;
    } else if (options_.serviceUrl.isEmpty()) {
        // The lambda holds the shared pointers instead of `this`, because the service can outlive
        // the Player that made it.
        service_ = std::make_shared<Service::LocalService>(Service::Options{
            .dataFolder = folder / "service",
            .bundleFolder = (QCoreApplication::applicationDirPath() + "/../bundles").toStdString(),
            .now = [clock = clock_, ahead = serviceAhead_] { return clock->WallTime() + ahead->load(); }});
    }
    if (service_)
        service_->WriteSettings(folder / "settings.json");
    Open();
}

Player::~Player() {
    Close();
}

// The subscriptions go first, as their callbacks write into this Player. The trap goes last, to
// catch warnings raised while the game is torn down.
void Player::Close() {
    listening_.Clear();
    game_.reset();
    warnings_.reset();
}

void Player::Open() {
    warnings_ = std::make_unique<WarningTrap>(faults_);
    // The preferences are moved out, so later starts get none. The seed goes up by one with each
    // start: starts differ from each other, yet a whole run can be repeated.
    game_ = std::make_unique<Game>(*clock_, GameOptions{.dataFolder = options_.dataFolder,
                                                        .serviceUrl = options_.serviceUrl,
                                                        .preferences = std::exchange(options_.preferences, {}),
                                                        .windowSize = options_.windowSize,
                                                        .seed = options_.seed++});
    // Splits at the first equals sign only: "link=a=b" sets `link` to "a=b".
    for (const QString& setting : std::as_const(options_.device))
        game_->Host().Set(setting.section('=', 0, 0), setting.section('=', 1));
    options_.device.removeIf([](const QString& setting) { return setting.startsWith("date="); });
    // The flag is cleared as it is read, so the restart after this one can write again. The
    // refusal has to be in place before the game starts.
    if (std::exchange(fullAtStart_, false))
        game_->Container().Resolve<engine::Storage>().RefuseFrom(1);
    if (service_)
        game_->Loop().SetStallProbe([this] {
            return engine::FrameLoop::Stalls{service_->StalledRequests(), service_->EndedStalls()};
        });
    // Subscribed before the start, so that errors during it count as faults.
    game_->UnhandledErrors().Subscribe(listening_, [this](const QString& error) { faults_ << error; });

    game_->Start();
    Resolve<Vantrel::ILogger>().NewLog().Subscribe(
        listening_, [this](const Vantrel::Log& line) { log_ << line.tag + ": " + line.message; });
    Step();
}

void Player::Restart() {
    Close();
    Open();
}

void Player::RestartOnAFullDisk() {
    fullAtStart_ = true;
    Restart();
}

QString Player::Scene() {
    return data::EnumName(Resolve<ZorbelNavigationStateMachine>().CurrentState().Value());
}

QString Player::Screen() {
    engine::Node* scene = Resolve<engine::Scenes>().Lowest();
    const auto* screens = scene ? scene->Find<NavigationRoot>() : nullptr;
    return screens ? screens->screen() : QString();
}

Sight Player::Look() {
    return Sight(*Resolve<engine::Stage>().Window().contentItem());
}

QString Player::TextOf(const QString& name) {
    return Sight(WaitToSee(name, kPatience)).Texts().join(' ');
}

void Player::Shot(const QString& file) {
    if (!Resolve<engine::Stage>().Capture().save(file))
        throw PlayerError("Cannot write " + file);
}

void Player::Wait(double seconds) {
    for (int frames = Frames(seconds); frames > 0; --frames)
        Step();
}

// The condition is checked before the first step, so one that already holds costs no game time.
// The first 120 frames are all checked, then every sixth, so a state that lasts fewer than six
// frames can be missed after two seconds.
void Player::WaitUntil(const QString& what, const std::function<bool()>& holds, double limit) {
    // Looking costs more than a frame does, so a long wait looks less often.
    for (int frame = 0; frame <= Frames(limit); ++frame, Step()) {
        if ((frame < 120 || frame % 6 == 0) && holds())
            return;
    }
    throw PlayerError("Waited in vain for " + what + ". " + Describe());
}

void Player::WaitFor(const QString& place, double limit) {
    // "Reward/Score" asks for scene and screen, "Reward" for the scene with any screen. The
    // presenter must have finished changing as well, since the state alone does not tell that.
    const auto arrived = [&] {
        return Scene() == place.section('/', 0, 0) && !Resolve<SceneNavigationPresenter>().IsChanging() &&
               (!place.contains('/') || Screen() == place.section('/', 1));
    };
    WaitUntil(place, arrived, limit);
}

QQuickItem& Player::WaitToSee(const QString& name, double limit) {
    WaitUntil(
        name, [&] { return Sees(name); }, limit);
    // No frame passes between the successful check and this second look, so the item is still
    // there.
    return *Look().Named(name);
}

void Player::Hold(const QString& name, double seconds) {
    const QPointF point = Reach(name);
    Mouse(QEvent::MouseButtonPress, point);
    Wait(seconds);
    Mouse(QEvent::MouseButtonRelease, point);
    Wait(0.05);
}

void Player::Drag(const QString& name, QPointF distance, double seconds) {
    const QPointF from = Reach(name);
    // Turns design pixels into window pixels: at a scale of 0.5, a distance of 100 moves the
    // pointer by 50.
    const QPointF way = distance * Resolve<engine::Stage>().SceneLayer().parentItem()->scale();
    Mouse(QEvent::MouseButtonPress, from);
    // The default 0.4 seconds make 24 moves; the 12th is halfway and the last lands exactly on the
    // end point.
    for (int frame = 1; frame <= Frames(seconds); ++frame) {
        Step();
        Mouse(QEvent::MouseMove, from + way * frame / Frames(seconds));
    }
    Step();
    Mouse(QEvent::MouseButtonRelease, from + way);
    Wait(0.05);
}

void Player::Wheel(const QString& name, int notches) {
    const QPointF point = Reach(name);
    // Qt counts 120 units to a wheel notch; positive notches turn the wheel away from the user.
    QWheelEvent event(point, point, {}, {0, 120 * notches}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setTimestamp(std::chrono::floor<std::chrono::milliseconds>(clock_->Monotonic()).count());
    QCoreApplication::sendEvent(&Resolve<engine::Stage>().Window(), &event);
    Wait(0.05);
}

void Player::Type(const QString& name, const QString& text) {
    Tap(name);
    Press(Qt::Key_A, {}, Qt::ControlModifier);
    Press(Qt::Key_Backspace);
    // Qt's key codes for Latin letters and digits equal their upper-case characters, so "a" is
    // sent as Key_A with the text "a". Each letter takes a frame.
    for (const QChar letter : text)
        Press(static_cast<Qt::Key>(letter.toUpper().unicode()), letter);
}

void Player::Press(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QWindow& window = Resolve<engine::Stage>().Window();
    // A key that a shortcut has taken is not sent to the window as well, or it would act twice.
    if (!qt_sendShortcutOverrideEvent(&window, 0, key, modifiers, text, false, 1)) {
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers, text);
            QCoreApplication::sendEvent(&window, &event);
        }
    }
    Step();
}

void Player::TapAt(QPointF point) {
    Mouse(QEvent::MouseButtonPress, point);
    Step();
    Mouse(QEvent::MouseButtonRelease, point);
}

void Player::SetDevice(const QString& key, const QString& value) {
    App().Host().Set(key, value);
    // What happens once is not repeated at the next start.
    if (!QStringList{"date", "link", "background"}.contains(key))
        options_.device << key + '=' + value;
}

// Steers the running game only; Open does not repeat it after a restart.
void Player::SetVision(const QString& key, const QString& value) {
    if (!App().Host().vision.Steer(key, value))
        throw PlayerError("The simulated child does not know " + key + '=' + value);
}

void Player::JumpTo(ZorbelNavigationScenes scene, di::Installer bindings) {
    App().Host().application.HideSplashScreen();
    shown_.clear();
    Resolve<ZorbelSceneMachine>().StartAt(scene, std::move(bindings));
    WaitFor(data::EnumName(scene));
}

engine::Node& Player::Show(const engine::Blueprint& blueprint, di::Installer bindings) {
    App().Host().application.HideSplashScreen();
    auto& scenes = Resolve<engine::Scenes>();
    scenes.Load(blueprint, engine::Scenes::Mode::Single, std::move(bindings));
    shown_ = QFileInfo(blueprint.Url().path()).completeBaseName();
    Wait(0.5);
    engine::Node* root = scenes.RootOf(blueprint);
    return root ? *root : throw PlayerError("Cannot show the blueprint. " + Describe());
}

di::Container& Player::SceneScope() {
    engine::Node* scene = Resolve<engine::Scenes>().Lowest();
    return scene ? scene->Scope() : throw PlayerError("No scene is loaded");
}

Game& Player::App() {
    return game_ ? *game_ : throw PlayerError("The game is closed");
}

Service::LocalService& Player::Backend() {
    return service_ ? *service_ : throw PlayerError("The service runs elsewhere");
}

void Player::Step() {
    App().Loop().Step();
    if (!album_.isEmpty())
        KeepPicture();
}

// The control must stay touchable for 0.6 seconds without a break: each check that fails clears
// `since` and the count begins again. The point is renewed at each check, so a control that moves
// meanwhile is pressed where it was last seen.
QPointF Player::Reach(const QString& name) {
    std::optional<rx::Duration> since;
    QPointF point;
    const auto withinReach = [&] {
        QQuickItem* control = Look().Named(name, true);
        if (control && !Look().CanTouch(*control))
            ScrollTo(*control);
        if (!control || !Look().CanTouch(*control)) {
            since.reset();
            return false;
        }
        point = Sight::CentreOf(*control);
        since = since.value_or(App().Loop().Now());
        return App().Loop().Now() - *since >= std::chrono::duration<double>(kReactionTime);
    };
    WaitUntil(name + " to be within reach", withinReach, kPatience);
    if (!album_.isEmpty() && viewFrames_ < kFramesBeforePicture) {
        // The gesture may leave this view before its 90 frames are up. Setting the count to 89
        // lets the call below reach 90 and take the picture now, provided the view has not just
        // changed.
        viewFrames_ = kFramesBeforePicture - 1;
        KeepPicture();
    }
    return point;
}

void Player::Mouse(QEvent::Type type, QPointF point) {
    // In Qt a move names no button of its own but lists the left one as held, while a release
    // names it and lists none.
    QMouseEvent event(type, point, point, point, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // Stamped with game time, so that speeds Qt derives from timestamps follow the stepped clock
    // and not the real one.
    event.setTimestamp(std::chrono::floor<std::chrono::milliseconds>(clock_->Monotonic()).count());
    QCoreApplication::sendEvent(&Resolve<engine::Stage>().Window(), &event);
}

QString Player::Describe() {
    // One call with all the arguments replaces the markers in a single pass, so a text on screen
    // that contains "%1" is left as it is.
    return QString("At %1/%2 with the controls [%3] and the texts [%4]. Faults: [%5]")
        .arg(Scene(), Screen(), Look().Controls().join(", "), Look().Texts().join(" | "), faults_.join("; "));
}

void Player::KeepPicture() {
    QStringList name{shown_.isEmpty() ? Scene() : shown_, Screen(), Look().Overlay()};
    name.removeAll({});
    // A new name or a running scene change sets the count back, so that only a settled view is
    // pictured.
    if (const QString view = name.join('-'); view != view_ || Resolve<SceneNavigationPresenter>().IsChanging()) {
        view_ = view;
        viewFrames_ = 0;
    }
    const QString file = album_ + '/' + view_ + ".png";
    // The count equals the limit just once per view, so the disk is not asked at every frame; a
    // picture that exists is kept.
    if (++viewFrames_ == kFramesBeforePicture && !QFile::exists(file))
        Shot(file);
}

} // namespace Zorbel::Testing
