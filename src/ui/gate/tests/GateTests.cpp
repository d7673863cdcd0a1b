/*
 * Checks the gate at two levels: the drawing of operands, called directly with a seeded random
 * source, and the installed gate on a sample screen, played by taps and keys. The fixture records
 * what the answer stream brings, so a test can compare the screen with the answers given.
 */
#include "platform/engine/nodes/Node.h"
#include "platform/engine/time/Random.h"
#include "support/TestPlayer.h"
#include "support/roads/Gate.h"
#include "ui/gate/MultiplicationChecker.h"

namespace Zorbel {
namespace {

TEST(MultiplicationChecker, DrawsEveryPairOfTheRangeAndNeverRepeats) {
    engine::Random random(1);
    std::set<std::pair<int, int>> pairs;
    MultiplicationChecker::Operands previous;
    // The range has eight values, so there are 8 x 8 = 64 ordered pairs. `previous` starts at 0 x
    // 0, outside the range.
    for (int draw = 0; draw < 2000; ++draw) {
        const auto next = MultiplicationChecker::GenerateDifferentOperands(previous, {2, 9}, random);
        // `std::exchange` stores the new pair and returns the old one, so each draw is compared
        // with the one just before it.
        ASSERT_NE(std::exchange(previous, next), next);
        pairs.emplace(next.left, next.right);
    }
    EXPECT_EQ(pairs.size(), 64);
    EXPECT_EQ(*pairs.rbegin(), std::pair(9, 9));
    EXPECT_THROW(MultiplicationChecker::Generate({3, 3}, random), std::invalid_argument);
}

class Gate : public testing::Test {
protected:
    Gate() {
        engine::Node& screen = player.Show("ui/gate/tests/SampleGate.qml", MultiplicationCheckerInstaller);
        // Only answers from now on arrive, so the property's initial false is not among them.
        screen.Scope().Resolve<IMultiplicationCheckerController>().AnswerStream().Subscribe(
            screen.Life(), [this](bool isRight) { answers.push_back(isRight); });
    }

    // Declared before `player` and so destroyed after it: the screen's subscription writes here.
    std::vector<bool> answers;
    Testing::TestPlayer player;
};

TEST_F(Gate, EachWrongAnswerBringsANewQuestionAndTheRightOneKeepsIt) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QString question = player.TextOf("Question");
        Testing::FailGate(player);
        EXPECT_NE(player.TextOf("Question"), question);
        EXPECT_EQ(player.TextOf("Answer"), "_");
    }
    const QString question = player.TextOf("Question");
    Testing::SolveGate(player);
    EXPECT_EQ(player.TextOf("Question"), question);
    EXPECT_THAT(answers, testing::ElementsAre(false, false, true));
}

TEST_F(Gate, TakesTwoDigitsFromKeypadOrKeyboard) {
    player.Tap("Backspace");
    player.Tap("Key0");
    EXPECT_EQ(player.TextOf("Answer"), "0 _");
    player.Press(Qt::Key_6, "6");
    player.Tap("Key7");
    EXPECT_EQ(player.TextOf("Answer"), "0 6");
    // This leaves "0", which is no product of factors from 2 to 9, so the answer is surely wrong.
    player.Press(Qt::Key_Backspace);
    player.Press(Qt::Key_Return);
    EXPECT_THAT(answers, testing::ElementsAre(false));
}

} // namespace
} // namespace Zorbel
