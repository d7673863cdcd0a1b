#pragma once

#include "core/worlds/IntRange.h"
#include "platform/rx/ReactiveProperty.h"

#include <QString>

namespace di {
class Container;
}

namespace Zorbel {

namespace MultiplicationChecker {

struct Operands {
    int left = 0;
    int right = 0;

    bool operator==(const Operands&) const = default;
    /// "7 x 8"
    QString ToString() const;
};

/// Both ends of the range may be drawn. Throws `std::invalid_argument` for a range of one value.
Operands Generate(IntRange range, engine::Random& random);
Operands GenerateDifferentOperands(Operands previousOperands, IntRange range, engine::Random& random);
bool Solve(Operands operands, int result);

} // namespace MultiplicationChecker

/// The id of the gate's `rx::ReadOnlyReactiveProperty<bool>`: false at first, then each answer.
inline constexpr char kMultiplicationAnswerStream[] = "MultiplicationAnswerStream";
inline constexpr char kMultiplicationRange[] = "MultiplicationRange";

/// The question that keeps children out of the parents' screens. A wrong answer brings another.
class IMultiplicationCheckerController {
public:
    virtual ~IMultiplicationCheckerController() = default;

    /// Whether each answer from now on is right.
    virtual rx::Observable<bool> AnswerStream() const = 0;
    /// The present question, then each new one.
    virtual rx::Observable<MultiplicationChecker::Operands> Operands() const = 0;
    virtual void SubmitResult(int result) = 0;
};

/// Binds a controller with its own answer stream, over the factors 2 to 9. Call it in the screen that holds the
/// `MultiplicationGate`, so that no answer outlives the screen.
void MultiplicationCheckerInstaller(di::Container& container);

} // namespace Zorbel
