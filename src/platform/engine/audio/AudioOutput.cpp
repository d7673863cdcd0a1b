/*
 * Records which clips would be heard: a source adds its id to the shared list when made and
 * removes it when destroyed.
 */
#include "platform/engine/audio/AudioOutput.h"

namespace engine {
namespace {

class SilentSource final : public AudioSource {
public:
    SilentSource(QStringList& playing, QString id) : playing_(playing), id_(std::move(id)) { playing_.append(id_); }
    // Removes one entry only, so a clip that is playing twice stays listed once.
    ~SilentSource() override { playing_.removeOne(id_); }

private:
    QStringList& playing_;
    QString id_;
};

} // namespace

std::unique_ptr<AudioSource> SilentAudioOutput::Play(const AudioClip& clip, bool) {
    started_.append(clip.Address().id);
    return std::make_unique<SilentSource>(playing_, clip.Address().id);
}

} // namespace engine
