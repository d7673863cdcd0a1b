#include "foundation/camera/Camera.h"
#include "foundation/camera/native/VisionApi.h"
#include "foundation/preferences/Toggles.h"
#include "platform/engine/nodes/Node.h"
#include "platform/engine/nodes/QmlType.h"
#include "platform/engine/stage/Stage.h"
#include "rewards/photos/PictureControllers.h"
#include "rewards/photos/PictureTakerInstaller.h"

#include <QScopeGuard>

namespace Zorbel::Rewards {

/// The shutter: it counts down, and then photographs the part of the screen that `viewfinder` covers, as finely as the
/// camera sees however small the viewfinder is on the screen.
class PictureTakerPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QQuickItem*, viewfinder)
    ZORBEL_PROPERTY(int, photoEncodingQuality, 100)
    /// Seconds from the press to the photo.
    ZORBEL_PROPERTY(float, validationAnimationTime, 4.0f)
    ZORBEL_PROPERTY(bool, counting)
    /// True only in the frame that becomes the photo, which never reaches the screen. Whatever lies over the
    /// viewfinder hides then, and the logo, if the flavour has one, shows.
    ZORBEL_PROPERTY(bool, capturing)
    ZORBEL_PROPERTY(bool, hasBrandLogo)

Q_SIGNALS:
    void shutterClicked();

private:
    class Photographer final : public IPhotographer {
    public:
        explicit Photographer(PictureTakerPresenter& view) : view_(view) {}

        rx::Observable<QImage> PhotoTaken() const override { return taken_; }
        void TakePhoto() override {
            if (const QImage photo = view_.Capture(); !photo.isNull())
                taken_.OnNext(photo);
        }

    private:
        PictureTakerPresenter& view_;
        rx::Subject<QImage> taken_;
    };

    void Install(di::Container& container) override {
        container.Bind<Photographer>(std::ref(*this)).As<IPhotographer>();
        PictureTakerInstaller(container, photoEncodingQuality());
    }

    void Created() override {
        hasBrandLogo.Set(!flavour_->IsChinaBuild());
        On(&PictureTakerPresenter::shutterClicked, [this] { CountDown(); });
    }

    void CountDown() {
        if (counting())
            return;
        counting.Set(true);
        After(validationAnimationTime(), [this] {
            counting.Set(false);
            controller_->TakePhoto();
        });
    }

    QImage Capture() {
        capturing.Set(true);
        const auto restore = qScopeGuard([this] { capturing.Set(false); });
        return engine::Stage::Of(*this).Capture(viewfinder(), CameraScale());
    }

    /// How many times finer than the screen the photo must be drawn for each of the camera's pixels to have one.
    qreal CameraScale() const {
        const bool turned = camera_->GetCameraTransform().rotation % 180 != 0;
        using Vantrel::kPreviewHeight, Vantrel::kPreviewWidth;
        const QSizeF camera(turned ? kPreviewHeight : kPreviewWidth, turned ? kPreviewWidth : kPreviewHeight);
        const QSizeF shown = viewfinder()->mapRectToScene(viewfinder()->boundingRect()).size();
        if (shown.isEmpty())
            return 1;
        return std::max({1.0, camera.width() / shown.width(), camera.height() / shown.height()});
    }

    engine::Injected<IPictureTakerController> controller_{this};
    engine::Injected<Vantrel::AppFlavourToggle> flavour_{this};
    engine::Injected<Vantrel::ICameraController> camera_{this};
};
ZORBEL_QML_TYPE(PictureTakerPresenter);

/// Shows the photo just taken until the child saves it or asks for another.
class PicturePreviewPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QImage, picture)
    /// Its width over its height.
    ZORBEL_PROPERTY(qreal, ratio, 1.0)

Q_SIGNALS:
    void saveClicked();
    void retakeClicked();

private:
    void Created() override {
        controller_->CurrentPicture().Subscribe(Life(), [this](const QImage& current) {
            picture.Set(current);
            if (!current.isNull())
                ratio.Set(qreal(current.width()) / current.height());
            setVisible(!current.isNull());
        });
        On(&PicturePreviewPresenter::saveClicked, [this] { controller_->SavePicture(); });
        On(&PicturePreviewPresenter::retakeClicked, [this] { controller_->RetakePicture(); });
    }

    engine::Injected<IPicturePreviewController> controller_{this};
};
ZORBEL_QML_TYPE(PicturePreviewPresenter);

/// Hands a blueprint each photo that has been saved.
class ThumbnailPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QImage, picture)

Q_SIGNALS:
    void saved();

private:
    void Created() override {
        controller_->PhotoStream().Subscribe(Life(), [this](const QImage& photo) {
            picture.Set(photo);
            Q_EMIT saved();
        });
    }

    engine::Injected<PictureTakerController> controller_{this};
};
ZORBEL_QML_TYPE(ThumbnailPresenter);

} // namespace Zorbel::Rewards

#include "PicturePresenters.moc"
