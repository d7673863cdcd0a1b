/*
 * Shows the drawn world, monsters, mask, jaw and beam as five images, and uncovers them once, by
 * the lever or by a timeout. The images follow the controller's drawing independently of the
 * reveal. The way forward opens when the animation has ended and the drawing has come. The drawing
 * and the navigation are the controller's work, to which the clicks are passed on.
 */
#include "brushing/randomizer/BrushingRandomizerController.h"
#include "core/animation/PlayAndWait.h"
#include "core/assets/AssetLoader.h"
#include "core/sound/SoundManager.h"
#include "platform/engine/animation/Animator.h"

namespace Zorbel::BrushingRandomizer {

/// Reveals the drawing with a drum roll, and then offers to brush with it.
class BrushingRandomizerPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(engine::Animator*, randomAnimator)
    ZORBEL_PROPERTY(QString, drumrollSound)
    /// Seconds after which the reveal starts though nobody has pulled the lever.
    ZORBEL_PROPERTY(float, patience, 5.0f)

    ZORBEL_PROPERTY(QUrl, assetImage)
    ZORBEL_PROPERTY(QUrl, monstersImage)
    ZORBEL_PROPERTY(QUrl, maskImage)
    ZORBEL_PROPERTY(QUrl, jawImage)
    ZORBEL_PROPERTY(QUrl, beamImage)
    ZORBEL_PROPERTY(bool, pulled)
    ZORBEL_PROPERTY(bool, canGoOn)

Q_SIGNALS:
    void leverPulled();
    void nextClicked();
    void previousClicked();

private:
    void Install(di::Container& container) override { BrushingRandomizerInstaller(container); }

    void Start() override {
        On(&BrushingRandomizerPresenter::previousClicked, [this] { controller_->GoBackToWorldmap(); });
        On(&BrushingRandomizerPresenter::nextClicked, [this] { controller_->GoToBrushing(); });
        On(&BrushingRandomizerPresenter::leverPulled, [this] { Reveal(); });
        // A pull does not cancel this timer. The `pulled` guard in `Reveal` makes whichever comes
        // second do nothing.
        After(patience(), [this] { Reveal(); });

        controller_->RandomizedItems().Subscribe(Life(), [this](const Drawing& drawn) {
            Show(assetImage, drawn.assetsWorld->ShopIslandSprite());
            Show(monstersImage, drawn.monstersWorld->MonstersIconSprite());
            Show(maskImage, drawn.mask->ShopIcon());
            Show(jawImage, drawn.jaw->ShopIcon());
            Show(beamImage, drawn.beam->ShopIcon());
        });
    }

    void Reveal() {
        if (pulled())
            return;
        // Set before the sound and the animation start, so that a second call returns above and
        // restarts neither.
        pulled.Set(true);
        sounds_->Play(drumrollSound());
        // A drawing made during the animation is replayed here, and a later one is waited for.
        // Without this step `canGoOn` could be set while `GoToBrushing` still does nothing.
        PlayAndWait(randomAnimator(), "Randomize").SelectMany(controller_->RandomizedItems()).Subscribe(Life(), [this] {
            canGoOn.Set(true);
        });
    }

    // A null sprite gives an empty URL, so the image is cleared rather than the pointer followed.
    void Show(engine::Property<QUrl>& image, const engine::SpriteReference& reference) {
        Follow(image, sprites_->LoadAsset(reference).Select(
                          [](const engine::Sprite* sprite) { return sprite ? sprite->url : QUrl(); }));
    }

    engine::Injected<IBrushingRandomizerController> controller_{this};
    engine::Injected<IAssetLoaderT<engine::Sprite>> sprites_{this};
    engine::Injected<ISoundManager> sounds_{this};
};
ZORBEL_QML_TYPE(BrushingRandomizerPresenter);

} // namespace Zorbel::BrushingRandomizer

#include "BrushingRandomizerScene.moc"
