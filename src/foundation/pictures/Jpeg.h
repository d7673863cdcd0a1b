#pragma once

#include <QImage>

namespace Vantrel {

/// Throws `std::runtime_error` if there is no picture to encode.
QByteArray EncodeJpeg(const QImage& texture, int quality = 75);

} // namespace Vantrel
