#pragma once

#include <QObject>
#include <functional>

/// Declares a property that both the blueprint and C++ may read and set; the last argument, if any, is its default.
///
///     ZORBEL_PROPERTY(int, stars, 3)      C++: stars(), stars.Set(2)      QML: stars, onStarsChanged
#define ZORBEL_PROPERTY(Type, name, ...)                                                                               \
    Q_PROPERTY(Type name READ name WRITE name NOTIFY name##Changed)                                                    \
public:                                                                                                                \
    Q_SIGNAL void name##Changed();                                                                                     \
    ::engine::Property<Type> name{[this] { Q_EMIT name##Changed(); }, {__VA_ARGS__}};                                  \
                                                                                                                       \
private:

namespace engine {

/// The value behind `ZORBEL_PROPERTY`. Qt reads and writes it by calling it.
template <class T>
class Property {
public:
    Property(std::function<void()> changed, T value) : value_(std::move(value)), changed_(std::move(changed)) {}
    Property(const Property&) = delete;

    const T& operator()() const { return value_; }
    void operator()(T value) { Set(std::move(value)); }

    void Set(T value) {
        if (value_ == value)
            return;
        value_ = std::move(value);
        changed_();
    }

private:
    T value_;
    std::function<void()> changed_;
};

} // namespace engine
