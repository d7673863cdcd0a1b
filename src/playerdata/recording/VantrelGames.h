#pragma once

#include "platform/data/Enum.h"

namespace Vantrel {

/// The games that record brushings.
DATA_ENUM(VantrelGames, Zorbel, LicensedGame, ZorbelTimed);

/// The backend's code for a game. Throws `std::out_of_range` for a value that names none.
QString AsFlag(VantrelGames game);

/// A well-formed game code.
class VantrelGamesString {
public:
    /// Throws `std::invalid_argument` unless the text is valid.
    VantrelGamesString(QString game);

    static bool IsValid(const QString& game);

    const QString& ToString() const { return game_; }

private:
    QString game_;
};

} // namespace Vantrel
