#include "foundation/text/TextBindings.h"

#include <QPointer>
#include <QQmlProperty>

namespace Vantrel {
namespace {

/// A property's change signal is known only by name, so it takes a real slot to hear it.
class PropertyListener : public QObject {
    Q_OBJECT

public:
    PropertyListener(QQmlProperty property, rx::Observer<QVariant> observer)
        : property_(std::move(property)), observer_(std::move(observer)) {
        if (!property_.connectNotifySignal(this, SLOT(Send())))
            throw std::invalid_argument("The control has no such property");
    }

    Q_SLOT void Send() { observer_.OnNext(property_.read()); }

private:
    QQmlProperty property_;
    rx::Observer<QVariant> observer_;
};

rx::Observable<QVariant> ObserveProperty(QObject& object, const char* name) {
    return rx::Create<QVariant>([object = QPointer(&object), name](rx::Observer<QVariant> observer) {
        auto listener = std::make_unique<PropertyListener>(QQmlProperty(object, name), observer);
        listener->Send();
        return [listener = std::move(listener)]() mutable { listener.reset(); };
    });
}

} // namespace

rx::Subscription SubscribeToGlyphon(const rx::Observable<QString>& texts, QObject& label) {
    return texts.Subscribe([label = QPointer(&label)](const QString& text) {
        // Written as QML writes it, which also drops the binding that the label had.
        if (label && !QQmlProperty::write(label, "text", text))
            throw std::invalid_argument("The label has no text to write");
    });
}

template <>
rx::Observable<QString> OnValueChangedAsObservable(QObject& inputField) {
    return ObserveProperty(inputField, "text").Select([](const QVariant& text) { return text.toString(); });
}

template <>
rx::Observable<int> OnValueChangedAsObservable(QObject& dropdown) {
    return ObserveProperty(dropdown, "currentIndex").Select([](const QVariant& index) { return index.toInt(); });
}

} // namespace Vantrel

#include "TextBindings.moc"
