/*
 * Plays the mixer's output on the default audio device from a thread of its own. The first sound
 * opens the device and starts the thread, whose event loop serves a sink that pulls samples
 * through a stream. Sounds are started in the mixer by the caller's thread, and destroying the
 * output ends the event loop and waits for the thread.
 */
#include "platform/engine/audio/SpeakerOutput.h"

#include "platform/engine/audio/ClipDecoder.h"

#include <QAudioSink>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>

namespace engine {
namespace {

constexpr qint64 kBufferMicroseconds = 80'000;

/// The mixer as the endless stream that a sink pulls from.
class MixerStream final : public QIODevice {
public:
    // Unbuffered, so that QIODevice does not read ahead and take samples from the mixer early.
    explicit MixerStream(Mixer& mixer) : mixer_(mixer) { open(ReadOnly | Unbuffered); }
    bool isSequential() const override { return true; }
    // A constant above zero, since the mixer can supply samples, if only silence, at any time.
    qint64 bytesAvailable() const override { return kSampleRate; }

private:
    qint64 readData(char* data, qint64 size) override {
        // Whole samples only: a request for 7 bytes yields 3 samples, and 6 is returned.
        const std::span samples(reinterpret_cast<std::int16_t*>(data), size / sizeof(std::int16_t));
        mixer_.Mix(samples);
        return static_cast<qint64>(samples.size_bytes());
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    Mixer& mixer_;
};

// Runs on the audio thread, so the sink and the stream are created, used and destroyed there.
void FeedUntilQuit(const QAudioDevice& device, Mixer& mixer) {
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);

    MixerStream stream(mixer);
    QAudioSink sink(device, format);
    // 80 ms at 32000 samples of 2 bytes per second is 5120 bytes.
    sink.setBufferSize(format.bytesForDuration(kBufferMicroseconds));
    sink.start(&stream);
    QEventLoop().exec();
    sink.stop();
}

} // namespace

SpeakerOutput::SpeakerOutput() = default;

SpeakerOutput::~SpeakerOutput() {
    // A request to quit is lost on a loop that has not begun yet, so it is repeated.
    while (thread_ && !thread_->wait(10))
        thread_->quit();
}

std::unique_ptr<AudioSource> SpeakerOutput::Play(const AudioClip& clip, bool loop) {
    // The search happens once: if there is no device at the first sound, this output stays silent
    // for good.
    std::call_once(opened_, [this] { OpenDevice(); });
    // Without a device the caller still gets a source, not null.
    return thread_ ? mixer_.Play(clip, loop) : std::make_unique<AudioSource>();
}

void SpeakerOutput::OpenDevice() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    // The device is captured by value because the thread outlives this call.
    thread_.reset(QThread::create([this, device] { FeedUntilQuit(device, mixer_); }));
    thread_->start();
}

} // namespace engine
