#pragma once

#include "platform/rx/Observable.h"

#include <QString>
#include <QVariant>
#include <type_traits>

class QObject;

namespace Vantrel {

/// Shows each text, unchanged, as the `text` of a label, in place of whatever the blueprint bound it to, until the
/// subscription is disposed or the label goes. The stream's error goes unhandled, to be reported as such.
rx::Subscription SubscribeToGlyphon(const rx::Observable<QString>& texts, QObject& label);

/// The same for any other value, in its text form: an `int` in decimal, anything else as `QVariant` converts it.
template <class T>
rx::Subscription SubscribeToGlyphon(const rx::Observable<T>& values, QObject& label) {
    const auto asText = [](const T& value) {
        if constexpr (std::is_same_v<T, int>)
            return QString::number(value);
        else
            return QVariant::fromValue(value).toString();
    };
    return SubscribeToGlyphon(values.Select(asText), label);
}

/// A control's value at each subscription, then each change, until disposed: as `QString` an input field's text, as
/// `int` a dropdown's selected index. Every subscriber has a listener of its own.
template <class T>
rx::Observable<T> OnValueChangedAsObservable(QObject& control);

template <>
rx::Observable<QString> OnValueChangedAsObservable(QObject& inputField);
template <>
rx::Observable<int> OnValueChangedAsObservable(QObject& dropdown);

} // namespace Vantrel
