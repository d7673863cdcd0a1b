/*
 * Asks for the product of two random numbers and tells its listeners whether each answer is right.
 * The controller draws a pair as it is built, checks each result against the current pair and
 * draws another after a wrong one. The verdicts go through a property that the installer binds by
 * id, apart from the controller.
 */
#include "ui/gate/MultiplicationChecker.h"

#include "platform/di/Container.h"
#include "platform/engine/time/Random.h"

namespace Zorbel {

namespace MultiplicationChecker {

QString Operands::ToString() const {
    return QString("%1 x %2").arg(left).arg(right);
}

Operands Generate(IntRange range, engine::Random& random) {
    // A range of a single number is refused too: it has only one pair, and
    // GenerateDifferentOperands would look for another for ever.
    if (range.Min() >= range.Max())
        throw std::invalid_argument("The range must be a valid one (min < max) to generate operands.");
    // The end handed over is one past the greatest number, 10 for a range of 2 to 9. The two are
    // drawn separately, so they may be equal.
    return {random.Range(range.Min(), range.Max() + 1), random.Range(range.Min(), range.Max() + 1)};
}

Operands GenerateDifferentOperands(Operands previousOperands, IntRange range, engine::Random& random) {
    // Starting from the previous pair makes the loop draw at least once.
    Operands operands = previousOperands;
    while (operands == previousOperands)
        operands = Generate(range, random);
    return operands;
}

bool Solve(Operands operands, int result) {
    return result == operands.left * operands.right;
}

} // namespace MultiplicationChecker

namespace {

class MultiplicationCheckerController : public IMultiplicationCheckerController {
public:
    MultiplicationCheckerController(di::Named<IntRange, kMultiplicationRange> range,
                                    di::Named<rx::ReactiveProperty<bool>, kMultiplicationAnswerStream> answer,
                                    engine::Random& random)
        : range_(*range), answer_(*answer), random_(random),
          operands_(MultiplicationChecker::Generate(range_, random)) {}

    // A subscriber is handed the current value first, which is the initial false or an earlier
    // verdict, so that one is skipped.
    rx::Observable<bool> AnswerStream() const override { return answer_.Skip(1); }
    rx::Observable<MultiplicationChecker::Operands> Operands() const override { return operands_; }

    void SubmitResult(int result) override {
        const bool isRight = MultiplicationChecker::Solve(operands_.Value(), result);
        // The new pair is set before the verdict goes out, so a listener to the verdict already
        // finds the next question in place. A right answer leaves the pair as it is.
        if (!isRight)
            operands_.Set(MultiplicationChecker::GenerateDifferentOperands(operands_.Value(), range_, random_));
        // Two wrong answers in a row leave the value at false, and without the forced notice the
        // second would go unheard.
        answer_.SetAndForceNotify(isRight);
    }

private:
    IntRange range_;
    rx::ReactiveProperty<bool>& answer_;
    engine::Random& random_;
    // Has to stay declared after `range_`, from which its first value is drawn.
    rx::ReactiveProperty<MultiplicationChecker::Operands> operands_;
};

} // namespace

void MultiplicationCheckerInstaller(di::Container& container) {
    container.Bind<rx::ReactiveProperty<bool>>(false).As<rx::ReadOnlyReactiveProperty<bool>>().WithId(
        kMultiplicationAnswerStream);
    // Both ends can be drawn, so the products run from 4 to 81.
    container.BindValue(IntRange(2, 9)).WithId(kMultiplicationRange);
    container.Bind<MultiplicationCheckerController>().As<IMultiplicationCheckerController>();
}

} // namespace Zorbel
