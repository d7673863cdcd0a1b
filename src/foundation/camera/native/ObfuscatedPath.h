#pragma once

#include <QByteArray>
#include <QString>

namespace Vantrel {

/// The name of a resource, scrambled so that a settings file does not give it away. It is no secret.
struct ObfuscatedPath {
    QByteArray path;

    static ObfuscatedPath ObfuscatePath(const QString& clearPath, const QString& key);
    QString GetClearPath(const QString& key) const;
};

/// A built-in picture whose bytes are handed to the vision library as its packed model data.
class ObfuscationAsset {
public:
    static constexpr char kKey[] = "Vantrel::ObfuscationAsset";

    explicit ObfuscationAsset(const ObfuscatedPath& path);
    /// Throws `VisionError` if there is no such picture.
    const QByteArray& GetRawData() const;

private:
    QByteArray data_;
};

} // namespace Vantrel
