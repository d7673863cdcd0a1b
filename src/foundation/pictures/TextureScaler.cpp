#include "foundation/pictures/TextureScaler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <thread>

namespace Vantrel::TextureScaler {
namespace {

constexpr QImage::Format kWorkingFormat = QImage::Format_RGBA32FPx4;
using Colour = std::array<float, 4>;

Colour Lerp(Colour from, const Colour& to, float t) {
    for (std::size_t channel = 0; channel < from.size(); ++channel)
        from[channel] += (to[channel] - from[channel]) * t;
    return from;
}

/// The step in the source from one destination pixel to the next. The bilinear filter spans the source from its first
/// pixel to its last; a source one pixel across has no span.
float Ratio(int from, int to, bool bilinear) {
    if (!bilinear)
        return static_cast<float>(from) / static_cast<float>(to);
    return from > 1 ? 1.0f / (static_cast<float>(to) / static_cast<float>(from - 1)) : 0.0f;
}

/// Gives the colour of each destination pixel. Every place it reads is held inside the source, whose last row and
/// column stand in for those past its edges.
class Filter {
public:
    Filter(const QImage& source, QSize target, bool bilinear)
        : source_(source.convertToFormat(kWorkingFormat)), bilinear_(bilinear),
          ratioX_(Ratio(source.width(), target.width(), bilinear)),
          ratioY_(Ratio(source.height(), target.height(), bilinear)) {}

    Colour operator()(int x, int y) const {
        const float sourceX = static_cast<float>(x) * ratioX_;
        const float sourceY = static_cast<float>(y) * ratioY_;
        const float left = std::floor(sourceX);
        const float top = std::floor(sourceY);
        const int column = static_cast<int>(left);
        const int row = static_cast<int>(top);
        if (!bilinear_)
            return At(column, row);
        const float across = sourceX - left;
        return Lerp(Lerp(At(column, row), At(column + 1, row), across),
                    Lerp(At(column, row + 1), At(column + 1, row + 1), across), sourceY - top);
    }

private:
    const Colour& At(int x, int y) const {
        const auto* line = reinterpret_cast<const Colour*>(source_.constScanLine(std::min(y, source_.height() - 1)));
        return line[std::min(x, source_.width() - 1)];
    }

    QImage source_;
    bool bilinear_;
    float ratioX_;
    float ratioY_;
};

} // namespace

std::vector<ThreadData> RowRanges(int rows, int processors) {
    const int cores = std::clamp(processors, 1, std::max(rows, 1));
    const int slice = rows / cores;
    std::vector<ThreadData> ranges;
    for (int i = 0; i < cores - 1; ++i)
        ranges.push_back({slice * i, slice * (i + 1)});
    ranges.push_back({slice * (cores - 1), rows});
    return ranges;
}

void Rescale(QImage& texture, int newWidth, int newHeight, bool useBilinear) {
    if (texture.isNull())
        return;
    static std::mutex oneAtATime;
    const std::scoped_lock turn(oneAtATime);

    const QSize size = QSize(newWidth, newHeight).expandedTo({1, 1});
    const Filter filter(texture, size, useBilinear);
    QImage result(size, kWorkingFormat);
    // Taken here, once: each thread writes its own rows, and none may make the image copy itself.
    uchar* const pixels = result.bits();
    const qsizetype bytesPerLine = result.bytesPerLine();
    const auto fillRows = [&](ThreadData rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            auto* const line = reinterpret_cast<Colour*>(pixels + bytesPerLine * y);
            for (int x = 0; x < size.width(); ++x)
                line[x] = filter(x, y);
        }
    };

    const std::vector<ThreadData> ranges =
        RowRanges(size.height(), static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<std::jthread> workers;
    for (std::size_t i = 0; i + 1 < ranges.size(); ++i)
        workers.emplace_back(fillRows, ranges[i]);
    fillRows(ranges.back()); // The calling thread takes the last range rather than idle.
    workers.clear();         // Joins them.

    texture = result.convertToFormat(texture.format());
}

} // namespace Vantrel::TextureScaler
