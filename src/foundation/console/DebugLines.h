#pragma once

#include "foundation/logging/Logger.h"
#include "platform/rx/ReactiveCollection.h"

#include <QAbstractListModel>

namespace Vantrel {

class IPersistentKeyValueStorage;

/// Which tags the console shows. Each switch is remembered between runs.
class DebugFilterWindow {
public:
    /// `filters` are the tags on offer; any other is never shown.
    DebugFilterWindow(const QStringList& filters, IPersistentKeyValueStorage& storage);

    const rx::ReactiveCollection<QString>& ActiveFilters() const { return activeFilters_; }
    void Toggle(const QString& tag);

private:
    IPersistentKeyValueStorage& storage_;
    rx::ReactiveCollection<QString> activeFilters_;
};

/// One line of the console, standing for `count` records.
struct DebugLine {
    QString title;
    QString content;
    bool isError = false;
    int count = 1;
};

/// The latest distinct log lines, newest first.
class DebugLines : public QAbstractListModel {
public:
    static constexpr int kMaximumEntriesCount = 100;
    static constexpr int kMaxCharacters = 128;

    const QList<DebugLine>& Lines() const { return lines_; }

    /// A repeated line is counted and moved to the top.
    void Add(const Log& record);
    void Remove(int row);
    void Clear();

    int rowCount(const QModelIndex&) const override { return static_cast<int>(lines_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void Repeat(int row);

    QList<DebugLine> lines_;
};

} // namespace Vantrel
