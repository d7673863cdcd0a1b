#include "playerdata/profiles/ProfileName.h"

#include <QRegularExpression>
#include <stdexcept>

namespace Vantrel {

ProfileName::ProfileName(QString text) : text_(std::move(text)) {
    if (!IsValid(text_))
        throw std::invalid_argument("first name should be a 2 to 20 letter string");
}

bool ProfileName::IsValid(const QString& text) {
    // Qt's \w leaves out combining marks and most connectors, without which some scripts cannot spell a name.
    static const QRegularExpression pattern(R"(\A([\p{L}\p{M}\p{Nd}\p{Pc}]\-?\s?){2,20}\z)",
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(text).hasMatch();
}

} // namespace Vantrel
