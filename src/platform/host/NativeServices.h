#pragma once

#include <QVariant>
#include <memory>

namespace host {

/// An object on the platform's side.
class INativeObject {
public:
    virtual ~INativeObject() = default;
    virtual void Call(const QString& method, const QVariantList& arguments) = 0;
};

/// Services that only a phone build brings along.
class INativeServices {
public:
    virtual ~INativeServices() = default;

    /// Calls a class's static factory method with the app's activity. Throws `std::runtime_error` if it is missing.
    virtual std::unique_ptr<INativeObject> Create(const QString& className, const QString& factoryMethod) = 0;
    /// The platform's own analytics, as opposed to the game's.
    virtual INativeObject& Analytics() = 0;
};

} // namespace host
