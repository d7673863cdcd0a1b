/*
 * Scrambles a resource name by XOR with a repeating key, and loads the picture it names as raw
 * bytes.
 */
#include "foundation/camera/native/ObfuscatedPath.h"

#include "foundation/camera/native/VisionLibrary.h"

#include <QResource>

namespace Vantrel {

ObfuscatedPath ObfuscatedPath::ObfuscatePath(const QString& clearPath, const QString& key) {
    ObfuscatedPath scrambled;
    // The key must not be empty, and characters above 255 would lose their upper bits. XOR undoes
    // itself: 0x41 with 0x56 gives 0x17, and 0x17 with 0x56 gives 0x41.
    for (qsizetype i = 0; i < clearPath.size(); ++i)
        scrambled.path += char(clearPath[i].unicode() ^ key[i % key.size()].unicode());
    return scrambled;
}

QString ObfuscatedPath::GetClearPath(const QString& key) const {
    QString clearPath;
    for (qsizetype i = 0; i < path.size(); ++i)
        clearPath += QChar(uchar(path[i]) ^ key[i % key.size()].unicode());
    return clearPath;
}

ObfuscationAsset::ObfuscationAsset(const ObfuscatedPath& path)
    : data_(QResource(":/foundation/camera/native/" + path.GetClearPath(kKey) + ".svg").uncompressedData()) {}

const QByteArray& ObfuscationAsset::GetRawData() const {
    // A missing resource loads as empty data, so it is reported here and not by the constructor.
    return data_.isEmpty() ? throw VisionError("The vision library's model data is missing") : data_;
}

} // namespace Vantrel
