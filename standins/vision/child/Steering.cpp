/*
 * Turns a pair of key and value strings into one change of the simulated child's orders. Set picks
 * the field by its key and leaves the reading to small helpers, which write only once the value is
 * understood. Keys and words must match exactly, capitals included.
 */
#include "vision/child/Steering.h"

#include <QStringList>
#include <cmath>

namespace Vantrel::Vision {
namespace {

template <class T>
using Words = std::initializer_list<std::pair<const char*, T>>;

/// Reads one of `words`, or an enumerator's own name.
template <class T>
bool Read(T& target, const QString& value, Words<T> words) {
    std::optional<T> read;
    if constexpr (data::NamedEnum<T>)
        read = data::EnumFromName<T>(value);
    // Looked up after the enumerator names, so a word would win over a name spelt the same. Types
    // that are not named enums, such as the switches' bool, have the words alone.
    for (const auto& [word, meaning] : words) {
        if (value == word)
            read = meaning;
    }
    target = read.value_or(target);
    return read.has_value();
}

bool ReadSwitch(bool& target, const QString& value) {
    return Read(target, value, {{"on", true}, {"off", false}});
}

std::optional<QPointF> ReadPoint(const QString& value) {
    bool hasX = false, hasY = false;
    // The second part is all that follows the first comma, so "1,2,3" fails on "2,3". The text
    // "nan" does parse as a number, hence the check for finiteness below.
    const QPointF point(value.section(',', 0, 0).toDouble(&hasX), value.section(',', 1).toDouble(&hasY));
    return hasX && hasY && std::isfinite(point.manhattanLength()) ? std::optional(point) : std::nullopt;
}

} // namespace

bool Steering::Set(const QString& key, const QString& value) {
    if (key == "face")
        return ReadSwitch(showsFace, value);
    if (key == "brush")
        return ReadSwitch(showsBrush, value);
    if (key == "speed") {
        using enum BrushingSpeed;
        return Read(speed, value, {{"good", Good}, {"fast", TooFast}, {"slow", TooSlow}});
    }
    if (key == "border") {
        using enum BrushBorderState;
        return Read(border, value, {{"in", InImage}, {"close", ClosetoBorder}, {"out", OutOfImage}});
    }
    if (key == "zone") {
        const auto named = data::EnumFromName<DetectionMouthZone16>(value);
        if (!named && value != "hint" && value != "wrong")
            return false;
        // For "hint" and "wrong" this clears a zone set earlier, which would otherwise still win
        // over both.
        zone = named;
        missesZone = value == "wrong";
        return true;
    }
    if (key == "pointer") {
        const auto point = ReadPoint(value);
        if (!point && value != "off")
            return false;
        pointer = point;
        return true;
    }
    return false;
}

} // namespace Vantrel::Vision
