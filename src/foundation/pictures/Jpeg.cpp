/*
 * Encodes an image as JPEG bytes in memory, and throws when Qt cannot write it.
 */
#include "foundation/pictures/Jpeg.h"

#include <QBuffer>
#include <stdexcept>

namespace Vantrel {

QByteArray EncodeJpeg(const QImage& texture, int quality) {
    QBuffer buffer;
    if (!texture.save(&buffer, "JPEG", quality))
        throw std::runtime_error("The picture cannot be encoded as JPEG");
    return buffer.data();
}

} // namespace Vantrel
