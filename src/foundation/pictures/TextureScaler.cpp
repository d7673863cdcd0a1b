#include "foundation/pictures/TextureScaler.h"

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

namespace Vantrel::TextureScaler {
namespace {

constexpr QImage::Format kWorkingFormat = QImage::Format_RGBA32FPx4;
using Colour = std::array<float, 4>;

Colour Lerp(Colour from, const Colour& to, float t) {
    for (std::size_t channel = 0; channel < from.size(); ++channel)
        from[channel] += (to[channel] - from[channel]) * t;
    return from;
}

/// Gives the colour of each destination pixel.
class Filter {
public:
    Filter(const QImage& source, QSize target, bool bilinear)
        : source_(source.convertToFormat(kWorkingFormat)), bilinear_(bilinear),
          ratioX_(Ratio(source.width(), target.width())), ratioY_(Ratio(source.height(), target.height())) {}

    Colour operator()(int x, int y) const {
        const float sourceX = static_cast<float>(x) * ratioX_;
        const float sourceY = static_cast<float>(y) * ratioY_;
        const int left = static_cast<int>(sourceX);
        const int top = static_cast<int>(sourceY);
        if (!bilinear_)
            return At(left, top);
        const float across = sourceX - static_cast<float>(left);
        return Lerp(Lerp(At(left, top), At(left + 1, top), across),
                    Lerp(At(left, top + 1), At(left + 1, top + 1), across), sourceY - static_cast<float>(top));
    }

private:
    float Ratio(int from, int to) const {
        return static_cast<float>(bilinear_ ? from - 1 : from) / static_cast<float>(to);
    }

    const Colour& At(int x, int y) const {
        const auto* row = reinterpret_cast<const Colour*>(source_.constScanLine(std::min(y, source_.height() - 1)));
        return row[std::min(x, source_.width() - 1)];
    }

    QImage source_;
    bool bilinear_;
    float ratioX_;
    float ratioY_;
};

} // namespace

void Rescale(QImage& texture, int newWidth, int newHeight, bool useBilinear) {
    if (texture.isNull())
        return;
    const QSize size = QSize(newWidth, newHeight).expandedTo({1, 1});
    const Filter filter(texture, size, useBilinear);
    QImage result(size, kWorkingFormat);
    auto* const pixels = reinterpret_cast<Colour*>(result.bits());
    const auto fillRows = [&](int start, int end) {
        for (int y = start; y < end; ++y) {
            for (int x = 0; x < size.width(); ++x)
                pixels[qsizetype(y) * size.width() + x] = filter(x, y);
        }
    };

    const int slices = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, size.height());
    const int rowsPerSlice = size.height() / slices;
    std::vector<std::jthread> workers;
    for (int slice = 0; slice < slices - 1; ++slice)
        workers.emplace_back(fillRows, rowsPerSlice * slice, rowsPerSlice * (slice + 1));
    fillRows(rowsPerSlice * (slices - 1), size.height());
    workers.clear(); // Joins them.

    texture = result.convertToFormat(texture.format());
}

} // namespace Vantrel::TextureScaler
