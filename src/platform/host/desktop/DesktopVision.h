#pragma once

#include "platform/host/Vision.h"
#include "platform/host/desktop/DesktopVisionApi.h"

#include <QLibrary>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <memory>
#include <set>

namespace engine {
class Clock;
}

namespace host {

class IPermissions;
class Settings;

/// The desktop's vision library as the device sees it: its environment, made from the `camera` setting, the clock and
/// the camera permission; the preview drawn only when shown; and the pointer and keys on a shown view steering the
/// simulated child.
class DesktopVision final : public QObject, public IVisionDevice {
public:
    DesktopVision(const Settings& settings, engine::Clock& clock, IPermissions& permissions,
                  const QString& library = kVisionLibrary);
    ~DesktopVision() override;

    Context Open(Translate translate) override;
    bool DrawsLater() override;
    void Draw(std::uint8_t* buffer) override;
    void Show(QQuickItem& view) override;
    void Hide(QQuickItem& view) override;

    /// Directs the simulated child (see docs/camera.md); false for an unknown key or value, or a library without one.
    bool Steer(const QString& key, const QString& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchWindow(QQuickWindow* window);

    /// The desktop's entry points, each null if the library lacks it. They are looked up once.
    struct EntryPoints {
        decltype(&Vantrel_Desktop_CreateEnvironment) createEnvironment = nullptr;
        decltype(&Vantrel_Desktop_DisposeEnvironment) disposeEnvironment = nullptr;
        decltype(&Vantrel_Desktop_Steer) steer = nullptr;
        decltype(&Vantrel_Desktop_SetViewAspect) setViewAspect = nullptr;
        decltype(&Vantrel_Desktop_DrawPreview) drawPreview = nullptr;
    };

    /// Null, with no entry points, if the library is missing.
    void* Environment();
    void FrameTo(const QQuickItem& view);
    void ReleaseKeys();
    void ReleasePointer();

    const Settings& settings_;
    engine::Clock& clock_;
    IPermissions& permissions_;
    QLibrary library_;
    EntryPoints entryPoints_;
    Translate translate_;
    QByteArray translation_;
    VisionActivity activity_;
    std::shared_ptr<void> environment_;
    bool looked_ = false;
    QPointer<QQuickItem> view_;
    QPointer<QQuickWindow> window_;
    std::set<int> heldKeys_;
    bool pointing_ = false;
};

} // namespace host
