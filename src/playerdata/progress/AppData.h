#pragma once

#include <QDateTime>
#include <QString>

namespace Vantrel {

/// One copy of a profile's game-progress document: a JSON object whose meaning only the game knows.
struct AppData {
    QString content = "{}";
    qint64 version = 0;    ///< 0 for a local save, else the backend's.
    QDateTime timestamp{}; ///< When it last changed; invalid when there is no document.

    static AppData Empty() { return {}; }
    bool IsEmpty() const { return !timestamp.isValid(); }
    /// The content without any white space.
    QString TrimmedContent() const;

    /// Layout of the text and zone of the time play no part.
    bool operator==(const AppData& other) const;
};

} // namespace Vantrel
