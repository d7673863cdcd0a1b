/*
 * Parses the text of an enumerator list into two parallel vectors, which the lookups then search
 * from the front.
 */
#include "platform/data/Enum.h"

#include <QStringList>
#include <algorithm>
#include <limits>

namespace data::detail {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    const auto text = QString::fromLatin1(declaration.data(), std::ssize(declaration)).remove(' ');
    for (const QString& enumerator : text.split(',', Qt::SkipEmptyParts)) {
        // `Normal, Halloween = 10, Easter` gives 0, 10 and 11, as in C++. Base 0 also accepts
        // literals such as `0x1F`, which is 31.
        if (enumerator.contains('='))
            next = enumerator.section('=', 1).toInt(nullptr, 0);
        names_.push_back(enumerator.section('=', 0, 0));
        values_.push_back(next);
        // An enumeration may end on the largest int, which C++ gives no successor.
        if (next < std::numeric_limits<int>::max())
            ++next;
    }
}

QString EnumTable::Name(int value) const {
    // Where two enumerators share a value, the one declared first gives the name.
    const auto found = std::ranges::find(values_, value);
    return found == values_.end() ? QString::number(value) : names_[found - values_.begin()];
}

std::optional<int> EnumTable::Value(QStringView name) const {
    const auto found = std::find(names_.begin(), names_.end(), name);
    return found == names_.end() ? std::nullopt : std::optional(values_[found - names_.begin()]);
}

} // namespace data::detail
