#include "core/sound/SoundPlayers.h"

#include "core/sound/SoundManager.h"

namespace Zorbel {

ZORBEL_QML_TYPE(SoundLoopPlayer);
ZORBEL_QML_TYPE(AnimSoundEmitter);
ZORBEL_QML_TYPE(ButtonSoundPlayer);

void SoundLoopPlayer::Start() {
    soundManager_->PlayBackgroundSound(sound());
}

void AnimSoundEmitter::playAnimSound(const QString& sound) {
    // An animation may run before the node has been injected, or after its scene has ended.
    if (soundManager_ && !IsDestroyed())
        engine::Guard([&] { soundManager_->Play(sound); });
}

void ButtonSoundPlayer::Created() {
    // By name, because the classes of Qt Quick's buttons are private.
    const auto clicks = connect(button(), SIGNAL(clicked()), this, SLOT(Play()));
    Life().Add([clicks] { disconnect(clicks); });
}

void ButtonSoundPlayer::Play() {
    engine::Guard([this] { soundManager_->Play(buttonSound()); });
}

} // namespace Zorbel
