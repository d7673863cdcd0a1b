#pragma once

#include "platform/rx/Subject.h"

#include <QByteArray>

class QImage;

namespace Zorbel {

/// Turns a picture into the bytes of an image file.
class ITextureEncoder {
public:
    virtual ~ITextureEncoder() = default;

    virtual rx::Observable<QByteArray> TextureEncoded() const = 0;
    /// Emits the bytes before it returns.
    virtual void Encode(const QImage& texture) = 0;
};

/// Encodes as JPEG, at a quality from 1 to 100.
class JPGEncoder : public ITextureEncoder {
public:
    explicit JPGEncoder(int quality) : quality_(quality) {}

    rx::Observable<QByteArray> TextureEncoded() const override { return encoded_; }
    void Encode(const QImage& texture) override;

private:
    int quality_;
    rx::Subject<QByteArray> encoded_;
};

} // namespace Zorbel
