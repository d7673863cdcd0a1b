/*
 * Connects the vision library to the desktop. The library is loaded and its environment made on
 * the first call that needs it; from then on it reaches the clock, the permissions and the texts
 * through the callbacks in `activity_`. Show attaches event filters to a view and its window, and
 * eventFilter turns pointer and key events into Steer calls. Hide undoes this and lets go of
 * whatever is still held.
 */
#include "platform/host/desktop/DesktopVision.h"

#include "platform/engine/stage/Stage.h"
#include "platform/engine/time/Clock.h"
#include "platform/host/Permissions.h"
#include "platform/host/Settings.h"

#include <QFile>
#include <QKeyEvent>
#include <QQuickWindow>

namespace host {
namespace {

/// What the simulated child does while a key is held, and afterwards.
struct KeyAction {
    int key;
    const char* setting;
    const char* held;
    const char* released;
};

// Holding F steers "face" to "off", and letting go steers it to "on". The key codes also identify
// the held keys in `heldKeys_`, so each may appear only once.
constexpr KeyAction kKeyActions[] = {
    {Qt::Key_F, "face", "off", "on"},     {Qt::Key_B, "brush", "off", "on"},    {Qt::Key_Q, "speed", "fast", "good"},
    {Qt::Key_S, "speed", "slow", "good"}, {Qt::Key_W, "zone", "wrong", "hint"}, {Qt::Key_E, "border", "close", "in"},
};

DesktopVision& Self(void* context) {
    return *static_cast<DesktopVision*>(context);
}

} // namespace

DesktopVision::DesktopVision(const Settings& settings, engine::Clock& clock, IPermissions& permissions,
                             const QString& library)
    : settings_(settings), clock_(clock), permissions_(permissions), library_(VisionLibraryPath(library)) {
    // The callbacks are plain C function pointers and can capture nothing, so this pointer is how
    // they find their object.
    activity_.context = this;
    activity_.monotonicSeconds = [](void* self) {
        return std::chrono::duration<double>(Self(self).clock_.Monotonic()).count();
    };
    activity_.isCameraPermitted = [](void* self) -> std::int32_t {
        return Self(self).permissions_.IsGranted(Permission::Camera);
    };
    activity_.requestCameraPermission = [](void* self) { Self(self).permissions_.Request(Permission::Camera); };
    activity_.translate = [](void* context, const char* textId) {
        DesktopVision& self = Self(context);
        // Kept in a member because the library receives a bare pointer into these bytes. The next
        // call replaces them.
        self.translation_ = self.translate_ ? self.translate_(textId).toUtf8() : QByteArray();
        return self.translation_.constData();
    };
}

DesktopVision::~DesktopVision() {
    // Done while the members still exist, since Hide may steer the library to release keys and the
    // pointer.
    if (view_)
        Hide(*view_);
}

IVisionDevice::Context DesktopVision::Open(Translate translate) {
    translate_ = std::move(translate);
    // The address of `activity_` is handed out, so this object must live for as long as the
    // library may call back.
    return {Environment(), &activity_};
}

void* DesktopVision::Environment() {
    // Asked on each preview and pointer move: a library that is missing is looked for once.
    if (std::exchange(looked_, true) || !library_.load())
        return environment_.get();
    const auto find = [this]<class Function>(Function*& entryPoint, const char* name) {
        entryPoint = reinterpret_cast<Function*>(library_.resolve(name));
    };
    find(entryPoints_.createEnvironment, "Vantrel_Desktop_CreateEnvironment");
    find(entryPoints_.disposeEnvironment, "Vantrel_Desktop_DisposeEnvironment");
    find(entryPoints_.steer, "Vantrel_Desktop_Steer");
    find(entryPoints_.setViewAspect, "Vantrel_Desktop_SetViewAspect");
    find(entryPoints_.drawPreview, "Vantrel_Desktop_DrawPreview");
    // A webcam cannot keep up with stepped time, so it is never the default there.
    const QString camera = settings_.Find("camera").value_or(clock_.IsStepped() ? "simulated" : "");
    // Made only if it can also be disposed of: the shared pointer calls the library's own dispose
    // function at the end.
    if (entryPoints_.createEnvironment && entryPoints_.disposeEnvironment)
        environment_.reset(entryPoints_.createEnvironment(QFile::encodeName(camera).constData()),
                           entryPoints_.disposeEnvironment);
    return environment_.get();
}

bool DesktopVision::DrawsLater() {
    // Environment() has to come first, as it is what fills in the entry points.
    return Environment() && entryPoints_.drawPreview;
}

void DesktopVision::Draw(std::uint8_t* buffer) {
    if (DrawsLater())
        entryPoints_.drawPreview(Environment(), buffer);
}

bool DesktopVision::Steer(const QString& key, const QString& value) {
    return Environment() && entryPoints_.steer &&
           entryPoints_.steer(Environment(), key.toUtf8().constData(), value.toUtf8().constData());
}

void DesktopVision::Show(QQuickItem& view) {
    if (view_ == &view)
        return;
    // One view is steered from at a time, so the former one gives up its filters and held keys
    // first.
    if (view_)
        Hide(*view_);
    view_ = &view;
    view.setAcceptedMouseButtons(Qt::LeftButton);
    view.installEventFilter(this);
    // The keys are watched at the window, so that they work whichever item has the focus.
    WatchWindow(view.window());
    connect(&view, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) { WatchWindow(window); });
    connect(&view, &QQuickItem::widthChanged, this, [this, &view] { FrameTo(view); });
    connect(&view, &QQuickItem::heightChanged, this, [this, &view] { FrameTo(view); });
    FrameTo(view);
}

void DesktopVision::Hide(QQuickItem& view) {
    // A late Hide of a view that has already been replaced must not detach the present one.
    if (view_ != &view)
        return;
    ReleaseKeys();
    // Needs `view_` to give back the mouse grab, so `view_` is cleared last.
    ReleasePointer();
    view.removeEventFilter(this);
    WatchWindow(nullptr);
    disconnect(&view, nullptr, this, nullptr);
    view_ = nullptr;
}

// Moves the key filter from the old window to the new one. Null, as when the view leaves its
// window, just removes it.
void DesktopVision::WatchWindow(QQuickWindow* window) {
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    if (window_)
        window_->installEventFilter(this);
}

void DesktopVision::FrameTo(const QQuickItem& view) {
    // A view that is not laid out yet has no size, and its height would be a division by zero. A
    // view of 1280 x 720 gives about 1.78.
    if (Environment() && entryPoints_.setViewAspect && !view.size().isEmpty())
        entryPoints_.setViewAspect(Environment(), view.width() / view.height());
}

bool DesktopVision::eventFilter(QObject* watched, QEvent* event) {
    if (!view_)
        return false;
    if (watched == view_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Keeps an item around the view, such as a list that scrolls, from taking over the
            // drag.
            view_->setKeepMouseGrab(true);
            pointing_ = true;
            // The press itself steers to its position, without waiting for a move.
            [[fallthrough]];
        case QEvent::MouseMove:
            // A pointer event of these types, as the drag surface takes it: not always a QMouseEvent.
            if (const auto* pointer = dynamic_cast<const QSinglePointEvent*>(event); pointer && pointing_) {
                const QPointF place = engine::Stage::ToFraction(*view_, pointer->position());
                Steer("pointer", QString("%1,%2").arg(place.x()).arg(place.y()));
            }
            event->accept();
            return true;
        case QEvent::MouseButtonRelease:
        // A lost grab ends the drag like a release, but only the release is consumed.
        case QEvent::UngrabMouse: ReleasePointer(); return event->type() == QEvent::MouseButtonRelease;
        default: return false;
        }
    }
    if (watched != view_->window())
        return false;
    // A key let go while another window has the focus sends no release here, and would seem held
    // for ever.
    if (event->type() == QEvent::FocusOut)
        ReleaseKeys();
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;

    const auto& key = static_cast<QKeyEvent&>(*event);
    const auto action = std::ranges::find(kKeyActions, key.key(), &KeyAction::key);
    // Auto-repeat sends further presses and releases while the key stays down, which would make
    // the child flicker between the two states.
    if (action == std::end(kKeyActions) || key.isAutoRepeat())
        return false;
    // A press counts only while the view is visible, but a release counts whenever its press did,
    // so hiding the item in between leaves no key stuck.
    if (event->type() == QEvent::KeyPress && view_->isVisible() && heldKeys_.insert(action->key).second)
        Steer(action->setting, action->held);
    else if (event->type() == QEvent::KeyRelease && heldKeys_.erase(action->key))
        Steer(action->setting, action->released);
    // Key events are passed on even when they steer, so the focused item still receives them.
    return false;
}

void DesktopVision::ReleaseKeys() {
    for (const KeyAction& action : kKeyActions) {
        // Only keys that were held are steered back, so a second call does nothing.
        if (heldKeys_.erase(action.key))
            Steer(action.setting, action.released);
    }
}

void DesktopVision::ReleasePointer() {
    // A release followed by a lost grab sends "off" just once.
    if (std::exchange(pointing_, false))
        Steer("pointer", "off");
    if (view_)
        view_->setKeepMouseGrab(false);
}

} // namespace host
