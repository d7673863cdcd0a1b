/*
 * Joins the gate's question to a keypad. Digits collect as text in the input, and
 * `validateClicked` submits them as a number. What follows comes back on the controller's two
 * streams: a false answer plays the error, and a new question empties the input and replaces the
 * text.
 */
#include "ui/forms/ErrorFeedback.h"
#include "ui/gate/MultiplicationChecker.h"

namespace Zorbel {

/// The digits typed on a keypad so far.
class NumericInput : public ErrorFeedback {
    Q_OBJECT
    ZORBEL_PROPERTY(int, maxDigitsCount, 2)
    ZORBEL_PROPERTY(QString, digits)

public:
    // An empty input reads as 0, since `toInt` gives 0 when there is no number, and "07" reads as
    // 7.
    int Value() const { return digits().toInt(); }
    void Clear() { digits.Set({}); }

    Q_INVOKABLE void Push(int digit) {
        // Characters are counted, so a leading zero takes a place. At least one digit fits even if
        // `maxDigitsCount` is zero or less.
        if (digits().size() < std::max(maxDigitsCount(), 1))
            digits.Set(digits() + QString::number(digit));
    }
    // With no digits this is `left(-1)`, which returns the whole string, still empty.
    Q_INVOKABLE void Backspace() { digits.Set(digits().left(digits().size() - 1)); }
};
ZORBEL_QML_TYPE(NumericInput);

/// Shows the gate's question and submits the typed answer.
class MultiplicationCheckerPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::NumericInput*, numericInput)
    ZORBEL_PROPERTY(QString, operationToSolve)

Q_SIGNALS:
    void validateClicked();

private:
    void Created() override {
        controller_->AnswerStream().Where(std::logical_not<bool>()).Subscribe(Life(), [this] {
            numericInput()->PlayError();
        });
        controller_->Operands().Subscribe(Life(), [this](MultiplicationChecker::Operands operands) {
            numericInput()->Clear();
            operationToSolve.Set(operands.ToString() + " = ?");
        });
        On(&MultiplicationCheckerPresenter::validateClicked,
           [this] { controller_->SubmitResult(numericInput()->Value()); });
    }

    engine::Injected<IMultiplicationCheckerController> controller_{this};
};
ZORBEL_QML_TYPE(MultiplicationCheckerPresenter);

} // namespace Zorbel

#include "MultiplicationCheckerPresenter.moc"
