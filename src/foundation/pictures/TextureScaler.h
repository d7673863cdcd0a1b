#pragma once

#include <QImage>
#include <vector>

namespace Vantrel::TextureScaler {

/// The destination rows [start, end) that one thread fills.
struct ThreadData {
    int start;
    int end;

    bool operator==(const ThreadData&) const = default;
};

/// One range a processor, at most one a row; the last range takes the remainder.
std::vector<ThreadData> RowRanges(int rows, int processors);

/// Resizes `texture` in place, to at least one pixel a side, keeping its format. The rows are shared among the
/// processors and the call returns when all are done. Calls from several threads take their turn.
void Rescale(QImage& texture, int newWidth, int newHeight, bool useBilinear);

} // namespace Vantrel::TextureScaler
