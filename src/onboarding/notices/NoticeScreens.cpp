/*
 * Drives the onboarding screens that explain something and have a single button. The base
 * presenter turns the tap into RequestNextScreen() on whichever INoticeController its scope
 * provides, and derived presenters choose that controller by overriding Install(). For those, the
 * call passes through a decorator that logs the confirmation, then reaches a controller that may
 * ask for a permission and at last sends Next to the onboarding's state machine.
 */
#include "backend/session/IAccountFacade.h"
#include "foundation/camera/Camera.h"
#include "onboarding/flow/OnboardingAnalytics.h"
#include "onboarding/flow/OnboardingNavigation.h"
#include "platform/engine/nodes/Node.h"
#include "platform/host/Permissions.h"

namespace Zorbel::Onboarding {

/// A screen that only explains something, and has one button.
class INoticeController {
public:
    virtual ~INoticeController() = default;
    virtual void RequestNextScreen() = 0;
};

namespace {

using enum OnboardingAnalyticsEvent;

// The plain case, and the last step of the two permission controllers, which call its
// RequestNextScreen() when their own part is done.
class NoticeController : public INoticeController {
public:
    explicit NoticeController(OnboardingStateMachine& screens) : screens_(screens) {}

    void RequestNextScreen() override { screens_.HandleEvent(OnboardingEvents::Next); }

private:
    OnboardingStateMachine& screens_;
};

// Neither of these two waits for the answer: what needs the permission asks again.

class CameraAccessExplanationController : public NoticeController {
public:
    CameraAccessExplanationController(OnboardingStateMachine& screens, Vantrel::ICameraPermission& permission)
        : NoticeController(screens), permission_(permission) {}

    void RequestNextScreen() override {
        // With the permission already granted, the request is skipped and the tap just moves on.
        // Otherwise the request goes out first and Next follows at once, whatever the user will
        // answer.
        if (!permission_.IsCameraPermissionGranted())
            permission_.RequestCameraPermission();
        NoticeController::RequestNextScreen();
    }

private:
    Vantrel::ICameraPermission& permission_;
};

class GalleryAccessExplanationController : public NoticeController {
public:
    GalleryAccessExplanationController(OnboardingStateMachine& screens, host::IPermissions& permissions)
        : NoticeController(screens), permissions_(permissions) {}

    void RequestNextScreen() override {
        // Same order as for the camera, but through the host's general permission interface, which
        // is told which permission is meant.
        if (!permissions_.IsGranted(host::Permission::Gallery))
            permissions_.Request(host::Permission::Gallery);
        NoticeController::RequestNextScreen();
    }

private:
    host::IPermissions& permissions_;
};

// Holds the one event of its screen, so the same class serves the different notices. It logs
// before passing the call on, so the confirmation is recorded ahead of the permission request and
// the screen change.
class NoticeAnalyticsDecorator : public INoticeController {
public:
    NoticeAnalyticsDecorator(INoticeController& controller, OnboardingAnalyticsEvent event,
                             OnboardingAnalytics& analytics)
        : controller_(controller), event_(event), analytics_(analytics) {}

    void RequestNextScreen() override {
        analytics_.LogEvent(event_);
        controller_.RequestNextScreen();
    }

private:
    INoticeController& controller_;
    OnboardingAnalyticsEvent event_;
    OnboardingAnalytics& analytics_;
};

// Binds the controller first, because the decorator wraps the INoticeController that is bound by
// then. The confirmation event is handed over as the decorator's extra constructor argument.
template <class Controller>
void InstallNotice(di::Container& container, OnboardingAnalyticsEvent confirmation) {
    // The word template is required here: the type of Bind<Controller>() depends on the template
    // parameter, so As< would otherwise be parsed as a comparison.
    container.Bind<Controller>().template As<INoticeController>();
    container.Decorate<INoticeController, NoticeAnalyticsDecorator>(confirmation);
}

} // namespace

/// A notice whose button only moves on.
class NoticePresenter : public engine::Node {
    Q_OBJECT

public:
    NoticePresenter() {
        // Connected once for the derived presenters too. They need no handler of their own, since
        // controller_ is resolved through the interface that their Install() binds.
        On(&NoticePresenter::nextClicked, [this] { controller_->RequestNextScreen(); });
    }

Q_SIGNALS:
    void nextClicked();

private:
    // Used as it stands, the base binds no decorator, so its tap is not logged here. An override
    // replaces this binding and must provide an INoticeController itself.
    void Install(di::Container& container) override { container.Bind<NoticeController>().As<INoticeController>(); }

    engine::Injected<INoticeController> controller_{this};
};
ZORBEL_QML_TYPE(NoticePresenter);

class CameraAccessExplanationPresenter : public NoticePresenter {
    Q_OBJECT

    void Install(di::Container& container) override {
        InstallNotice<CameraAccessExplanationController>(container, ScreenEngagement_ConfirmAccessToCamera);
    }
};
ZORBEL_QML_TYPE(CameraAccessExplanationPresenter);

class GalleryAccessExplanationPresenter : public NoticePresenter {
    Q_OBJECT

    void Install(di::Container& container) override {
        InstallNotice<GalleryAccessExplanationController>(container, ScreenEngagement_ConfirmAccessToGallery);
    }
};
ZORBEL_QML_TYPE(GalleryAccessExplanationPresenter);

/// Asks for nothing: notifications are switched on in the device's settings.
class NotificationAccessExplanationPresenter : public NoticePresenter {
    Q_OBJECT

    void Install(di::Container& container) override {
        InstallNotice<NoticeController>(container, ScreenEngagement_ConfirmAccessToNotification);
    }
};
ZORBEL_QML_TYPE(NotificationAccessExplanationPresenter);

/// Tells the parent where the request for their consent has gone.
class ConsentNeededScreenPresenter : public NoticePresenter {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, email)

    void Install(di::Container& container) override {
        InstallNotice<NoticeController>(container, ScreenEngagement_ConfirmConsentNeeded);
    }
    // Read once, on creation: a later change of the account's address does not reach the property.
    void Created() override { email.Set(account_->Email()); }

    engine::Injected<Vantrel::IAccountFacade> account_{this};
};
ZORBEL_QML_TYPE(ConsentNeededScreenPresenter);

} // namespace Zorbel::Onboarding

#include "NoticeScreens.moc"
