#pragma once

#include "app/Game.h"
#include "core/scenes/ZorbelNavigation.h"
#include "service/LocalService.h"
#include "support/Sight.h"

#include <QTemporaryDir>
#include <optional>

namespace Zorbel::Testing {

class Player;

struct PlayerOptions {
    /// A fresh temporary one by default.
    QString dataFolder;
    /// A backend that runs elsewhere. By default the Player runs a local service of its own.
    QString serviceUrl;
    /// Makes this a second device on the service and clock of another Player, whose game must be closed meanwhile.
    Player* beside = nullptr;
    /// Each is "KEY=VALUE". They hold for the first start.
    QStringList preferences;
    /// Each is "KEY=VALUE", as `host::DesktopHost::Set` takes them. They hold from before each start.
    QStringList device;
    QSize windowSize{432, 936};
    quint32 seed = 1;
};

/// The Player could not do what was asked. The text says what it saw instead.
class PlayerError : public std::runtime_error {
public:
    explicit PlayerError(const QString& text) : runtime_error(text.toStdString()) {}
};

/// Runs the real app on stepped time and plays it with real pointer and key events. Durations are seconds of game time.
class Player {
public:
    explicit Player(PlayerOptions options = {});
    virtual ~Player();

    /// Drops the app without a goodbye; starts it on the same data; both.
    void Close();
    void Open();
    void Restart();
    /// Starts it again with every write refused from the first on, as `engine::Storage::RefuseFrom(1)`, until `Free`.
    void RestartOnAFullDisk();

    // Looking

    QString Scene();
    QString Screen();
    Sight Look();
    bool Sees(const QString& name) { return Look().Named(name); }
    /// Whether a visible text contains `text`.
    bool Reads(const QString& text) { return Look().Texts().join('\n').contains(text); }
    /// The texts inside the item of that name, joined by spaces.
    QString TextOf(const QString& name);
    /// The log lines since the last call, each as "tag: message".
    QStringList TakeLog() { return std::exchange(log_, {}); }
    /// The QML warnings and unhandled errors since the last call.
    QStringList TakeFaults() { return std::exchange(faults_, {}); }
    void Shot(const QString& file);

    // Waiting. Each throws a PlayerError when its limit has passed.

    void Wait(double seconds);
    void WaitUntil(const QString& what, const std::function<bool()>& holds, double limit = 30);
    /// Until a scene ("Home") or one of its screens ("Reward/Score") is in plain view.
    void WaitFor(const QString& place, double limit = 30);
    /// Until an item of that name is in view.
    QQuickItem& WaitToSee(const QString& name, double limit = 30);

    // Acting. Each first waits, as a person would, for the control to have been within reach for a moment.

    void Tap(const QString& name) { Hold(name, 0.05); }
    void Hold(const QString& name, double seconds);
    /// By so many design pixels.
    void Drag(const QString& name, QPointF distance, double seconds = 0.4);
    void Wheel(const QString& name, int notches);
    /// Replaces what the field holds.
    void Type(const QString& name, const QString& text);
    void Press(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});
    /// Without waiting, at a point of the window, whatever lies there.
    void TapAt(QPointF point);
    void SetDevice(const QString& key, const QString& value);
    /// Puts the service's clock that far ahead of the device's (behind when negative), as on a phone set wrong.
    void SetServiceAhead(std::chrono::seconds ahead) { *serviceAhead_ = ahead; }
    /// Steers the simulated child: face, brush, zone, speed, border.
    void SetVision(const QString& key, const QString& value);

    // Behind the scenes

    /// Goes straight to a scene, with what the scene before it would have handed over.
    void JumpTo(ZorbelNavigationScenes scene, di::Installer bindings = {});
    /// Shows one blueprint alone, in the app's container.
    engine::Node& Show(const engine::Blueprint& blueprint, di::Installer bindings = {});
    template <class T>
    T& Resolve(std::string_view id = {}) {
        return App().Container().Resolve<T>(id);
    }
    /// The container of the present scene.
    di::Container& SceneScope();
    Game& App();
    Service::LocalService& Backend();
    engine::Clock& Clock() { return *clock_; }
    QString DataFolder() const { return options_.dataFolder; }

private:
    class WarningTrap;

    void Step();
    QPointF Reach(const QString& name);
    void Mouse(QEvent::Type type, QPointF point);
    QString Describe();
    void KeepPicture();

    PlayerOptions options_;
    /// Only when no data folder is given: a process that is killed leaves nothing behind in the temporary folder.
    std::optional<QTemporaryDir> temporaryFolder_;
    std::shared_ptr<engine::Clock> clock_;
    std::shared_ptr<std::atomic<std::chrono::seconds>> serviceAhead_;
    std::shared_ptr<Service::LocalService> service_;
    QStringList log_;
    QStringList faults_;
    std::unique_ptr<WarningTrap> warnings_;
    std::unique_ptr<Game> game_;
    rx::Lifetime listening_;
    /// For tools/screenshots: where pictures go, and what has been in view for how many frames.
    QString album_;
    /// The blueprint that `Show` put up, which names its pictures in place of the scene.
    QString shown_;
    QString view_;
    int viewFrames_ = 0;
    /// For the next `Open`: the disk refuses every write from the start.
    bool fullAtStart_ = false;
};

} // namespace Zorbel::Testing
