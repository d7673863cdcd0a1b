#pragma once

#include "platform/rx/Subject.h"

#include <QString>

namespace host {
class IPermissions;
}
namespace Vantrel {
class ICameraPermission;
class INotificationScheduler;
} // namespace Vantrel

namespace Zorbel {

class IAnalyticsService;
class IPopupFactory;

/// Answers at once, without asking the system for anything. A check that fails opens a popup that says why.
class PermissionHandler {
public:
    PermissionHandler(Vantrel::ICameraPermission& camera, host::IPermissions& permissions,
                      Vantrel::INotificationScheduler& scheduler, IPopupFactory& popups, IAnalyticsService& analytics)
        : camera_(camera), permissions_(permissions), scheduler_(scheduler), popups_(popups), analytics_(analytics) {}

    bool HasCameraPermission();
    bool HasGalleryPermission();
    bool HasNotificationPermission();

    rx::Observable<> DeniedPopupClosed() const { return popupClosed_; }

private:
    bool Check(bool granted, const QString& subject);

    Vantrel::ICameraPermission& camera_;
    host::IPermissions& permissions_;
    Vantrel::INotificationScheduler& scheduler_;
    IPopupFactory& popups_;
    IAnalyticsService& analytics_;
    rx::Subject<> popupClosed_;
};

} // namespace Zorbel
