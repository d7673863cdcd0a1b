#pragma once

#include "platform/engine/nodes/Node.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

#include <QDateTime>

namespace Zorbel {

/// Wheels that together choose a date or a time. Blueprints use TimeSlider.qml.
class TimeSlider : public engine::Node {
    Q_OBJECT
    /// Each is {name, keys, texts}.
    ZORBEL_PROPERTY(QVariantList, columns)
    /// The index of each column's chosen option.
    ZORBEL_PROPERTY(QVariantList, selection)

public:
    struct Column {
        QString name;
        QList<int> keys;
        std::function<QString(int key)> textOf;
    };
    /// The chosen key of each column, by the column's name.
    using Keys = std::map<QString, int>;
    /// The moment that the keys stand for, if any. It may correct the other columns to suit the one that was turned.
    using Compose = std::function<std::optional<QDateTime>(Keys& keys, const QString& turnedColumn)>;

    /// A key that its column lacks gives way to the nearest one.
    void InitTimeSlider(const QDateTime& time, std::vector<Column> wheels, Keys keys, Compose compose);

    /// Notifies of every valid choice, and keeps its value through invalid ones.
    const rx::ReadOnlyReactiveProperty<QDateTime>& CurrentTime() const { return currentTime_; }
    rx::Observable<> OnInvalidInput() const { return invalidInput_; }

    Q_INVOKABLE void Choose(int column, int option);

private:
    void Recompose(const QString& turnedColumn);
    void ShowSelection();

    std::vector<Column> wheels_;
    Keys keys_;
    Compose compose_;
    rx::ReactiveProperty<QDateTime> currentTime_;
    rx::Subject<> invalidInput_;
};

/// The keys from `first` to `last`.
QList<int> KeysBetween(int first, int last);

} // namespace Zorbel
