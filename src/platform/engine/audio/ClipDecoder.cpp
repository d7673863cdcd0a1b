/*
 * Decodes a clip with vorbisfile from a copy of the file in memory. The constructor loads and
 * opens that copy, and callbacks let the library read and seek in it. If opening fails, the stream
 * is dropped, and a null stream then means zero length and no samples.
 */
#include "platform/engine/audio/ClipDecoder.h"

#include <QBuffer>
#include <QFile>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {
namespace {

// The library closes nothing, because the buffer belongs to Stream.
constexpr ov_callbacks kBufferCallbacks{
    .read_func = [](void* into, std::size_t size, std::size_t count, void* buffer) -> std::size_t {
        return static_cast<QBuffer*>(buffer)->read(static_cast<char*>(into), size * count) / size;
    },
    .seek_func =
        [](void* opaque, ogg_int64_t offset, int from) {
            auto& buffer = *static_cast<QBuffer*>(opaque);
            // With 1000 bytes, an offset of -100 from SEEK_END leads to 900. SEEK_SET counts from
            // 0.
            const qint64 origin = from == SEEK_CUR ? buffer.pos() : from == SEEK_END ? buffer.size() : 0;
            return buffer.seek(origin + offset) ? 0 : -1;
        },
    .close_func = nullptr,
    .tell_func = [](void* buffer) -> long { return static_cast<QBuffer*>(buffer)->pos(); },
};

} // namespace

// The library keeps a pointer to `bytes`, so both live together on the heap at a fixed address.
struct ClipDecoder::Stream {
    QBuffer bytes;
    OggVorbis_File vorbis{};
};

ClipDecoder::ClipDecoder(const QString& path, bool loop) : stream_(std::make_unique<Stream>()), loop_(loop) {
    // A copy, because the clip may still be playing when its bundle is unmounted.
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        stream_->bytes.setData(file.readAll());
    // If the file could not be read, the buffer is empty and opening it as Vorbis fails below.
    stream_->bytes.open(QIODevice::ReadOnly);
    if (ov_open_callbacks(&stream_->bytes, &stream_->vorbis, nullptr, 0, kBufferCallbacks) != 0)
        stream_.reset();
}

ClipDecoder::~ClipDecoder() {
    if (stream_)
        ov_clear(&stream_->vorbis);
}

double ClipDecoder::Length() const {
    return stream_ ? ov_time_total(&stream_->vorbis, -1) : 0;
}

std::size_t ClipDecoder::Read(std::span<std::int16_t> samples) {
    constexpr int kBigEndian = Q_BYTE_ORDER == Q_BIG_ENDIAN;
    constexpr int kSigned = 1;
    std::size_t written = 0;
    bool rewound = false; // Stops an empty loop from spinning.
    // ov_read may return less than it was asked for, so it is called until the span is full. A
    // looping clip of 3 samples fills a span of 8 as 3, 3 and 2, with a rewind after each of the
    // first two.
    while (stream_ && written < samples.size()) {
        const auto room = samples.subspan(written);
        const long bytes = ov_read(&stream_->vorbis, reinterpret_cast<char*>(room.data()),
                                   static_cast<int>(room.size_bytes()), kBigEndian, sizeof(room[0]), kSigned, nullptr);
        if (bytes > 0)
            written += bytes / sizeof(room[0]);
        else if (!loop_ || rewound || ov_pcm_seek(&stream_->vorbis, 0) != 0)
            break;
        rewound = bytes <= 0;
    }
    return written;
}

} // namespace engine
