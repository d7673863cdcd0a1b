#pragma once

#include <QImage>

namespace Vantrel::TextureScaler {

/// Resizes `texture` in place, to at least one pixel a side, sharing the rows among the processors.
void Rescale(QImage& texture, int newWidth, int newHeight, bool useBilinear);

} // namespace Vantrel::TextureScaler
