/*
 * Each check reads a permission's present state and returns it; a refusal also opens a popup and
 * logs an event, and a click on the popup's button is announced through `popupClosed_`.
 */
#include "core/permissions/PermissionHandler.h"

#include "core/analytics/AnalyticsService.h"
#include "core/popups/PopupFactory.h"
#include "foundation/camera/Camera.h"
#include "foundation/notifications/NotificationScheduler.h"
#include "platform/host/Permissions.h"

namespace Zorbel {

bool PermissionHandler::HasCameraPermission() {
    return Check(camera_.IsCameraPermissionGranted(), "Camera");
}

bool PermissionHandler::HasGalleryPermission() {
    return Check(permissions_.IsGranted(host::Permission::Gallery), "Gallery");
}

bool PermissionHandler::HasNotificationPermission() {
    return Check(scheduler_.HasPermission(), "Notification");
}

// `subject` is part of a file name and of event names: "Camera" opens CameraPermissionPopup.qml,
// logs GoToCameraDeniedPopUp at once and CloseCameraDeniedPopUp at the click.
bool PermissionHandler::Check(bool granted, const QString& subject) {
    if (granted)
        return true;
    const auto event = [&](const QString& verb) {
        return AnalyticsEvent{.eventName = verb + subject + "DeniedPopUp", .action = "BC"};
    };
    popups_.Create(QString("core/permissions/" + subject + "PermissionPopup.qml"), nullptr, event("Close"))
        .Setup([this] { popupClosed_.OnNext({}); });
    analytics_.LogEvent(event("GoTo"));
    return false;
}

} // namespace Zorbel
