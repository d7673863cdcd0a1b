/*
 * Hosts the QML engine and fits one root item, holding the scene layer and the overlay, into the
 * window's safe area. The frame loop drives it: animations advance in the frame's updates, and a
 * late update books the presentation for the end of the frame. A size change of the safe area
 * leads to FitToWindow, which sets the design height, scale and layer sizes anew. Backstage
 * drawings asked for before the window's first frame wait in toRehearse_ until that frame has
 * ended.
 */
#include "platform/engine/stage/Stage.h"

#include "platform/engine/art/ArtCache.h"
#include "platform/engine/stage/Backstage.h"
#include "platform/engine/stage/SafeArea.h"
#include "platform/engine/stage/Surface.h"
#include "platform/engine/time/FrameLoop.h"

#include <QAbstractAnimation>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

namespace engine {
namespace {

constexpr qreal kShortest = 1920; // 9:16
constexpr qreal kTallest = 2520;  // 9:21
constexpr QColor kLetterbox{0x12, 0x3A, 0x63};

std::unique_ptr<QQmlEngine> MakeQmlEngine() {
    // A relative address then means what it says in the file that wrote it, also when handed to a shared widget.
    qputenv("QML_COMPAT_RESOLVE_URLS_ON_ASSIGNMENT", "1");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    auto qml = std::make_unique<QQmlEngine>();
    qml->addImportPath("qrc:/qml");
    return qml;
}

} // namespace

/// Puts Qt Quick's animations, timers and particles on game time.
class Stage::AnimationDriver : public QAnimationDriver {
public:
    explicit AnimationDriver(FrameLoop& loop) : loop_(loop) {
        install();
        // Started after install, so that it runs on this driver and not on Qt's default one.
        keepAwake_.start();
    }
    ~AnimationDriver() override { keepAwake_.stop(); }

    qint64 elapsed() const override {
        // Whole milliseconds of game time since the driver started, cut and not rounded: 1.2349
        // seconds give 1234. If game time stands still, so do the animations.
        return std::chrono::duration_cast<std::chrono::milliseconds>(loop_.Now() - startedAt_).count();
    }

private:
    /// While only pauses and timers run, Qt would leave the driver and go by the machine's clock.
    struct Endless : QAbstractAnimation {
        // In Qt a duration of -1 means that the animation runs until it is stopped.
        int duration() const override { return -1; }
        void updateCurrentTime(int) override {}
    };

    void start() override {
        startedAt_ = loop_.Now();
        QAnimationDriver::start();
    }

    FrameLoop& loop_;
    rx::Duration startedAt_{};
    Endless keepAwake_;
};

Stage::Stage(FrameLoop& loop, std::unique_ptr<Surface> surface)
    : animations_(std::make_unique<AnimationDriver>(loop)), drawings_(std::make_unique<ArtCache>()),
      qml_(MakeQmlEngine()), surface_(std::move(surface)), backstage_(std::make_unique<Backstage>(*qml_)),
      root_(new QQuickItem(new SafeArea(Window()))), sceneLayer_(new QQuickItem(root_)),
      overlay_(new QQuickItem(root_)) {
    qml_->rootContext()->setContextProperty("stage", this);
    // Of reads this property back from an item's engine.
    qml_->setProperty("stage", QVariant::fromValue(this));
    Window().setColor(kLetterbox);
    // FitToWindow positions the scaled root by its top left corner; with Qt's default origin, the
    // centre, scaling would shift it.
    root_->setTransformOrigin(QQuickItem::TopLeft);
    // Keeps items that reach past the design area out of the letterbox bars.
    root_->setClip(true);

    // The connections below report only later changes, so the first fit is made by hand.
    FitToWindow();
    connect(
        &Window(), &QQuickWindow::afterFrameEnd, this,
        [this] {
            drawn_ = true;
            for (const Blueprint& blueprint : std::exchange(toRehearse_, {}))
                backstage_->Rehearse(blueprint);
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    connect(&Window(), &QQuickWindow::afterSynchronizing, this, [this] { drawings_->FillOrders(Window()); });
    connect(root_->parentItem(), &QQuickItem::widthChanged, this, &Stage::FitToWindow);
    connect(root_->parentItem(), &QQuickItem::heightChanged, this, &Stage::FitToWindow);
    life_.Add(loop.EachFrame([this] { animations_->advance(); }));
    life_.Add(loop.EachLateFrame([this, &loop] { presenting_ = loop.AtEndOfFrame([this] { surface_->Present(); }); }));
}

Stage::~Stage() {
    // Otherwise these connections would last until the QObject base is destroyed, after the
    // members that their handlers use.
    Window().disconnect(this);
    root_->parentItem()->disconnect(this);
}

Stage& Stage::Of(const QQuickItem& item) {
    return *qmlEngine(&item)->property("stage").value<Stage*>();
}

QQuickWindow& Stage::Window() {
    return surface_->Window();
}

QImage Stage::Capture(const QQuickItem* item, qreal scale) {
    const QImage picture = surface_->Capture(scale);
    if (!item)
        return picture;
    // The picture may have more pixels than the window has units: 1080 across for a window of 540
    // gives 2, so an item at 10, 20 is cut out from 20, 40.
    const qreal ratio = qreal(picture.width()) / Window().width();
    const QRectF area = QTransform::fromScale(ratio, ratio).mapRect(item->mapRectToScene(item->boundingRect()));
    return picture.copy(area.toRect() & picture.rect());
}

bool Stage::IsWarmingUp() const {
    return std::ranges::any_of(warmUps_, [](const QQuickItem* warmUp) { return warmUp && warmUp->isVisible(); });
}

void Stage::Register(const QQuickItem& warmUp) {
    warmUps_.removeIf([](const QQuickItem* gone) { return !gone; });
    warmUps_.append(&warmUp);
}

void Stage::RehearseBackstage(const Blueprint& blueprint) {
    if (drawn_)
        backstage_->Rehearse(blueprint);
    else
        toRehearse_.push_back(blueprint);
}

void Stage::ReleaseResources() {
    surface_->ReleaseResources();
    // What was warmed up has to be drawn again once the renderer has let go of it.
    warmedUp_.clear();
}

QPointF Stage::ToFraction(const QQuickItem& item, QPointF pixels) {
    // Fractions count from the bottom left, pixels from the top left: in an item of 200 by 100,
    // the pixel 50, 25 becomes 0.25, 0.75. ToPixels is the inverse. An empty item gives 0, 0
    // instead of a division by zero.
    return item.size().isEmpty() ? QPointF() : QPointF(pixels.x() / item.width(), 1 - pixels.y() / item.height());
}

QPointF Stage::ToPixels(const QQuickItem& item, QPointF fraction) {
    return {fraction.x() * item.width(), (1 - fraction.y()) * item.height()};
}

void Stage::FitToWindow() {
    const QSizeF area = root_->parentItem()->size();
    // The height follows the area's shape within the limits, and what is left over becomes bars.
    // With a width of 1080, an area of 1200 by 1600 asks for 1440 and gets 1920; the scale is then
    // 1600 / 1920, the root covers 900 by 1600, and 150 stay free on either side.
    height.Set(std::round(std::clamp(width() * area.height() / area.width(), kShortest, kTallest)));
    const QSizeF design(width(), height());
    const qreal scale = std::min(area.width() / design.width(), area.height() / design.height());
    const QSizeF margin = (area - design * scale) / 2;

    root_->setScale(scale);
    root_->setPosition(QPoint(qRound(margin.width()), qRound(margin.height())));
    // The layers take the unscaled design size, since they inherit the root's scale.
    for (QQuickItem* layer : {root_, sceneLayer_, overlay_})
        layer->setSize(design);
    pixelScale.Set(scale * Window().effectiveDevicePixelRatio());
}

} // namespace engine
