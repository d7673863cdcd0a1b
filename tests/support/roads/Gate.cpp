/*
 * Answers the parental gate by working out the product that its question asks for.
 */
#include "support/roads/Gate.h"

#include "support/Player.h"

namespace Zorbel::Testing {
namespace {

void Answer(Player& player, int offBy) {
    player.WaitToSee("Question");
    // In "7 x 8" words 0 and 2 are the factors: 56 taps Key5 and Key6, while offBy 1 makes it 57.
    const QStringList words = player.TextOf("Question").split(' ');
    for (const QChar digit : QString::number(words.value(0).toInt() * words.value(2).toInt() + offBy))
        player.Tap(QString("Key") + digit);
    player.Tap("Validate");
}

} // namespace

void SolveGate(Player& player) {
    Answer(player, 0);
}

void FailGate(Player& player) {
    Answer(player, 1);
}

} // namespace Zorbel::Testing
