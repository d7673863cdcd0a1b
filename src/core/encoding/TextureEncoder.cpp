/*
 * Publishes each encoded picture through a subject, so listeners must subscribe before `Encode`.
 */
#include "core/encoding/TextureEncoder.h"

#include "foundation/pictures/Jpeg.h"

namespace Zorbel {

void JPGEncoder::Encode(const QImage& texture) {
    encoded_.OnNext(Vantrel::EncodeJpeg(texture, quality_));
}

} // namespace Zorbel
