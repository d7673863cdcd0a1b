#include "foundation/localization/LocalizedItem.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/audio/AudioOutput.h"

namespace Vantrel {

/// Speaks the voice of `textId` once, when it starts, and falls silent when it goes or the language changes.
class LocalizedAudioItem : public LocalizedItem {
    Q_OBJECT

    void Start() override {
        if (Languages().CurrentLanguage().Value() == Language::NONE)
            return;
        assets_->Load(Languages().GetAudioClip(textId())).Subscribe(speaking_, [this](const engine::AudioClip* clip) {
            if (clip)
                source_ = output_->Play(*clip, false);
        });
    }

    void UpdateItemTranslation() override { FallSilent(); }
    void OnDestroy() override { FallSilent(); }

    void FallSilent() {
        speaking_.Clear();
        source_.reset();
    }

    engine::Injected<engine::AssetSystem> assets_{this};
    engine::Injected<engine::IAudioOutput> output_{this};
    std::unique_ptr<engine::AudioSource> source_;
    rx::Lifetime speaking_;
};

ZORBEL_QML_TYPE(LocalizedAudioItem);

} // namespace Vantrel

#include "LocalizedAudioItem.moc"
