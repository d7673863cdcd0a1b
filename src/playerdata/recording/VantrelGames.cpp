/*
 * Maps games to their codes and checks the form of codes given as text, not whether a code belongs
 * to a known game.
 */
#include "playerdata/recording/VantrelGames.h"

#include <QRegularExpression>
#include <stdexcept>

namespace Vantrel {

QString AsFlag(VantrelGames game) {
    switch (game) {
    case VantrelGames::Zorbel: return "zb";
    case VantrelGames::LicensedGame: return "qv";
    case VantrelGames::ZorbelTimed: return "zbt";
    }
    throw std::out_of_range("Unknown game");
}

VantrelGamesString::VantrelGamesString(QString game) : game_(std::move(game)) {
    if (!IsValid(game_))
        throw std::invalid_argument("Game code should be a 2 or 3-letter string");
}

bool VantrelGamesString::IsValid(const QString& game) {
    // Anchored at both ends, so a trailing newline fails too. Digits and underscores pass as well
    // as letters.
    static const QRegularExpression pattern(R"(\A\w{2,3}\z)", QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(game).hasMatch();
}

} // namespace Vantrel
