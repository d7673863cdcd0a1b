/*
 * Compares copies by version and time first, then by content stripped of white space, even inside
 * JSON strings.
 */
#include "playerdata/progress/AppData.h"

namespace Vantrel {

QString AppData::TrimmedContent() const {
    return QString(content).removeIf([](QChar character) { return character.isSpace(); });
}

bool AppData::operator==(const AppData& other) const {
    return version == other.version && timestamp == other.timestamp && TrimmedContent() == other.TrimmedContent();
}

} // namespace Vantrel
