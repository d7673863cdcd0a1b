#pragma once

#include "platform/host/NativeServices.h"

#include <stdexcept>

namespace host {

/// A desktop has no native classes, and its analytics go nowhere.
class DesktopNativeServices : public INativeServices, private INativeObject {
public:
    std::unique_ptr<INativeObject> Create(const QString& className, const QString&) override {
        throw std::runtime_error("This platform has no class " + className.toStdString());
    }
    INativeObject& Analytics() override { return *this; }

private:
    void Call(const QString&, const QVariantList&) override {}
};

} // namespace host
