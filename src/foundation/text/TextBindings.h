#pragma once

#include "platform/rx/Observable.h"

#include <QString>
#include <QVariant>

class QObject;

namespace Vantrel {

/// Shows each value as the `text` of a label, until the subscription or the label ends.
rx::Subscription SubscribeToGlyphon(const rx::Observable<QString>& texts, QObject& label);

template <class T>
rx::Subscription SubscribeToGlyphon(const rx::Observable<T>& values, QObject& label) {
    return SubscribeToGlyphon(values.Select([](const T& value) { return QVariant(value).toString(); }), label);
}

/// A control's value at subscription, then each change: as `QString` an input field's text, as `int` a dropdown's
/// selected index.
template <class T>
rx::Observable<T> OnValueChangedAsObservable(QObject& control);

template <>
rx::Observable<QString> OnValueChangedAsObservable(QObject& inputField);
template <>
rx::Observable<int> OnValueChangedAsObservable(QObject& dropdown);

} // namespace Vantrel
