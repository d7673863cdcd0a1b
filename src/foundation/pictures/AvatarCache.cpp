/*
 * Encodes and writes a picture only after the name check, so an existing file costs no encoding.
 */
#include "foundation/pictures/AvatarCache.h"

#include "foundation/pictures/Jpeg.h"
#include "platform/host/PrivateFile.h"

namespace Vantrel {

bool AvatarCache::Save(const QString& fileName, const QImage& texture) {
    return !Contains(fileName) && host::WritePrivateFile(PathOf(fileName), EncodeJpeg(texture));
}

} // namespace Vantrel
