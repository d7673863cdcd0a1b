#pragma once

#include "platform/engine/nodes/Node.h"

namespace Zorbel {

class ISoundManager;

/// Makes `sound` the music when it starts.
class SoundLoopPlayer : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, sound)

    void Start() override;

    engine::Injected<ISoundManager> soundManager_{this};
};

/// Lets a blueprint's animations and handlers play sounds: `sounds.playAnimSound("pop")`.
class AnimSoundEmitter : public engine::Node {
    Q_OBJECT

public:
    Q_INVOKABLE void playAnimSound(const QString& sound);

private:
    engine::Injected<ISoundManager> soundManager_{this};
};

/// Plays `buttonSound` whenever `button`, anything with a `clicked()` signal, is clicked.
class ButtonSoundPlayer : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QObject*, button)
    ZORBEL_PROPERTY(QString, buttonSound)

    void Created() override;
    Q_SLOT void Play();

    engine::Injected<ISoundManager> soundManager_{this};
};

} // namespace Zorbel
