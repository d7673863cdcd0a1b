#include "vision/Camera.h"

#include "vision/child/SimulatedChild.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <future>

namespace Vantrel::Vision {
namespace {

constexpr double kFramesPerSecond = 30;
constexpr QColor kDark(0x12, 0x3A, 0x63);

QString Choose(const QString& camera) {
    if (!camera.isEmpty())
        return camera;
    return QFile::exists("/dev/video0") ? "0" : "simulated";
}

struct WebcamModule {
    decltype(&Vantrel_OpenWebcam) open = nullptr;
    QString problem;
};

/// The webcam module and OpenCV take a fifth of a second to load, so they are loaded once, on a thread of their own.
std::shared_future<WebcamModule> LoadWebcamModule() {
    static const std::shared_future<WebcamModule> loading =
        std::async(std::launch::async, [path = QCoreApplication::applicationDirPath() + "/../lib/libzorbel-webcam.so"] {
            QLibrary module(path);
            if (const auto open = reinterpret_cast<decltype(&Vantrel_OpenWebcam)>(module.resolve("Vantrel_OpenWebcam")))
                return WebcamModule{open, {}};
            return WebcamModule{nullptr, module.errorString()};
        }).share();
    return loading;
}

/// `advice` is for the family, in their language; `problem`, in small print, for whoever helps them.
void DrawProblem(QImage& picture, const QString& advice, const QString& problem, double aspect) {
    const QSizeF view(1080, 1080 / aspect);
    QPainter painter(&picture);
    painter.setTransform(ViewToPicture(view, picture.size()));
    // All of it fits inside the circle that a screen may draw around the face.
    const double middle = view.height() * 0.47;
    QSvgRenderer(QString(":/vision/art/no-camera.svg")).render(&painter, QRectF(420, middle - 330, 240, 240));
    QFont font("Comfortaa");
    font.setPixelSize(42);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    constexpr int kParagraph = Qt::AlignHCenter | Qt::TextWordWrap;
    QRectF adviceArea;
    painter.drawText(QRectF(190, middle - 70, 700, 500), kParagraph, advice, &adviceArea);
    font.setPixelSize(28);
    painter.setFont(font);
    painter.setOpacity(0.7);
    painter.drawText(QRectF(260, adviceArea.bottom() + 24, 560, 300), kParagraph, problem);
}

} // namespace

void PrepareCamera(Environment& environment) {
    if (Choose(environment.camera) != "simulated")
        LoadWebcamModule();
    else if (!environment.childArt.valid())
        environment.childArt = ChildPainter::RenderArt();
}

void Camera::Start() {
    started_ = true;
    PrepareCamera(provider_.environment);
    // The child's art is rendered beside the frames until the first picture, for the view as it is now and as it is
    // shown next.
    provider_.environment.latest = this;
    if (!source_ && Choose(provider_.environment.camera) == "simulated")
        Open();
}

void Camera::Reframe() {
    if (source_)
        source_->Expect(provider_.environment.viewAspect);
}

void Camera::Stop() {
    started_ = false;
    source_.reset();
    problem_.clear();
}

Camera::~Camera() {
    if (provider_.environment.latest == this)
        provider_.environment.latest = nullptr;
}

void Camera::Open() {
    const QString camera = Choose(provider_.environment.camera);
    if (camera == "simulated") {
        source_ =
            std::make_unique<SimulatedChild>(provider_.environment.steering, provider_.environment.childArt,
                                             provider_.environment.viewAspect, QSize(kPreviewWidth, kPreviewHeight));
        return;
    }
    if (!provider_.activity.isCameraPermitted(provider_.activity.context))
        return SetProblem("The game has no permission to use the camera.");
    // Until the module is there, the picture stays dark.
    const std::shared_future<WebcamModule> loading = LoadWebcamModule();
    if (loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    if (const WebcamModule& module = loading.get(); module.open)
        source_.reset(module.open(QFile::encodeName(camera).constData()));
    else
        SetProblem(module.problem);
}

void Camera::SetProblem(const QString& problem) {
    if (problem != problem_ && !problem.isEmpty())
        qWarning("%s", qUtf8Printable(problem));
    problem_ = problem;
}

std::int64_t Camera::Update() {
    if (started_ && !source_)
        Open();

    // Time moves in a camera's steps, so a screen that is faster gets the same frame again and need not redraw it.
    const double now = provider_.activity.monotonicSeconds(provider_.activity.context);
    const double lastTime = std::exchange(request_.time, std::floor(now * kFramesPerSecond + 1e-3) / kFramesPerSecond);
    request_.aspect = provider_.environment.viewAspect;
    provider_.environment.latest = this;
    request_.wantsBrush = !brushDetectors_.empty();
    request_.hint = request_.wantsBrush ? brushDetectors_.back()->hint : DetectionMouthZone16::None;

    const Sighting sighting = source_ ? source_->Look(request_) : Sighting{};
    if (source_)
        SetProblem(source_->Problem());
    if (frame_ == 0 || request_.time != lastTime || sighting != sighting_) {
        ++frame_;
        sighting_ = sighting;
        for (BrushDetector* detector : brushDetectors_)
            detector->statistics.Count(sighting);
    }
    return frame_;
}

void Camera::Draw(std::uint8_t* buffer) {
    QImage picture(buffer, kPreviewWidth, kPreviewHeight, kPreviewStride, QImage::Format_RGB888);
    if (source_ && problem_.isEmpty())
        return source_->Draw(picture);
    picture.fill(kDark);
    if (problem_.isEmpty())
        return;
    const VisionActivity& desktop = provider_.activity;
    const char* textId = desktop.isCameraPermitted(desktop.context) ? "camera/no_picture" : "camera/no_permission";
    DrawProblem(picture, desktop.translate(desktop.context, textId), problem_, request_.aspect);
}

Sighting Camera::SightingAt(std::int64_t timestamp) const {
    return timestamp == frame_ ? sighting_ : Sighting{};
}

} // namespace Vantrel::Vision
