/*
 * Holds the console's log lines as a Qt list model, and the set of tags it shows. A new record is
 * shortened, then either folded into an equal line or put on top, where it may push out the
 * oldest. Changes to the rows are announced through the model's begin and end calls, which must
 * enclose them.
 */
#include "foundation/console/DebugLines.h"

#include "foundation/preferences/KeyValueStorage.h"

namespace Vantrel {
namespace {

enum Role { Title = Qt::UserRole, Content, IsError, Count };

QString FilterKey(const QString& tag) {
    return "debugFilter_" + tag;
}

QString Shorten(const QString& message) {
    const QString ellipsis = "...";
    if (message.size() <= DebugLines::kMaxCharacters)
        return message;
    // The dots count towards the limit: 129 characters become the first 125 plus "...".
    return message.left(DebugLines::kMaxCharacters - ellipsis.size()) + ellipsis;
}

} // namespace

DebugFilterWindow::DebugFilterWindow(const QStringList& filters, IPersistentKeyValueStorage& storage)
    : storage_(storage) {
    for (const QString& tag : filters) {
        // A tag without a stored switch reads as 1, so it is shown until someone turns it off.
        if (storage_.GetInt(FilterKey(tag), 1) != 0)
            activeFilters_.Add(tag);
    }
}

void DebugFilterWindow::Toggle(const QString& tag) {
    const bool wasShown = activeFilters_.Remove(tag);
    if (!wasShown)
        activeFilters_.Add(tag);
    storage_.SetInt(FilterKey(tag), wasShown ? 0 : 1);
}

void DebugLines::Add(const Log& record) {
    const DebugLine line{record.tag, Shorten(record.message), record.level == LogLevel::Error};
    for (int row = 0; row < lines_.size(); ++row) {
        // The error flag is not compared, so a folded line keeps that of its first record.
        if (lines_[row].title == line.title && lines_[row].content == line.content)
            return Repeat(row);
    }
    // Makes room before the insertion: with 100 lines this drops row 99, with fewer the row does
    // not exist and `Remove` returns.
    Remove(kMaximumEntriesCount - 1);
    beginInsertRows({}, 0, 0);
    lines_.prepend(line);
    endInsertRows();
}

void DebugLines::Repeat(int row) {
    // Qt refuses to move a row onto its own place, so the top line just gets its count raised.
    if (row > 0) {
        beginMoveRows({}, row, row, {}, 0);
        lines_.move(row, 0);
        endMoveRows();
    }
    ++lines_.front().count;
    Q_EMIT dataChanged(index(0), index(0), {Count});
}

void DebugLines::Remove(int row) {
    if (row < 0 || row >= lines_.size())
        return;
    beginRemoveRows({}, row, row);
    lines_.removeAt(row);
    endRemoveRows();
}

void DebugLines::Clear() {
    beginResetModel();
    lines_.clear();
    endResetModel();
}

QVariant DebugLines::data(const QModelIndex& index, int role) const {
    const DebugLine line = lines_.value(index.row());
    switch (role) {
    case Title: return line.title;
    case Content: return line.content;
    case IsError: return line.isError;
    case Count: return line.count;
    default: return {};
    }
}

QHash<int, QByteArray> DebugLines::roleNames() const {
    return {{Title, "title"}, {Content, "content"}, {IsError, "isError"}, {Count, "count"}};
}

} // namespace Vantrel
