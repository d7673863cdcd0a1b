/*
 * Drives a screen machine through a small graph with a clock moved by hand, and checks which
 * candidate wins, when events are dropped and what is announced. No screen is made: the test
 * itself calls `SetLeaving`, as the presenter otherwise would.
 */
#include "core/navigation/GraphBuilders.h"
#include "core/navigation/StateMachines.h"

#include <gmock/gmock.h>

namespace Zorbel {
namespace {

using namespace std::chrono_literals;

DATA_ENUM(Room, None, Hall, Vault, Cellar, Garden, Outside);
DATA_ENUM(Move, Initialize, Next, Back, Leave);

// From the hall, `Next` has three candidates: the vault fails its own condition, the cellar is
// blocked by its precondition, and the garden is taken. `Back` has only the blocked cellar.
struct House : ScreenStateGraph<Room, Move> {
    House() : AbstractNavigationStateGraph(Room::None, Move::Initialize, {Room::Outside}) {
        // clang-format off
        ValidNavigation = ScreenNavigationGraphBuilder<Room, Move>()
            .PreconditionForGoingTo(Room::Cellar, [this] { return ++cellarChecks < 0; })
            .FromScreen(Room::None).When(Move::Initialize).GoTo(Room::Hall).Then()
            .FromScreen(Room::Hall)
                .When(Move::Next, [] { return false; }).GoTo(Room::Vault)
                .When(Move::Next).GoTo(Room::Cellar)
                .When(Move::Next).GoTo(Room::Garden)
                .When(Move::Back).GoTo(Room::Cellar).Then()
            .FromScreen(Room::Garden).When(Move::Back).GoTo(Room::Hall).When(Move::Leave).GoTo(Room::Outside).Then()
            .Build();
        // clang-format on
    }
    // Counts how often the cellar's precondition is asked. It rises from 0 to 1 and on, so the
    // test for less than 0 fails each time.
    int cellarChecks = 0;
};

struct ScreenMachine : testing::Test {
    engine::Clock clock{QDateTime::fromSecsSinceEpoch(0)};
    House house;
    // Keeps references to the house and the clock, so it is declared after both.
    ScreenNavigationStateMachine<Room, Move> machine{house, clock};
    rx::Lifetime life;
};

TEST_F(ScreenMachine, TakesTheFirstCandidateThatIsValidAndNotBlocked) {
    machine.Initialize();
    // A listed but blocked event and an unlisted one fail with different exceptions. Both are
    // thrown before the state is set, so the machine stays in the hall.
    EXPECT_THROW(machine.ForceEvent(Move::Back), PreconditionException);
    EXPECT_THROW(machine.ForceEvent(Move::Leave), std::out_of_range);
    EXPECT_EQ(machine.CurrentState().Value(), Room::Hall);

    machine.ForceEvent(Move::Next);
    EXPECT_EQ(machine.CurrentState().Value(), Room::Garden);
    // Once for `Back` and once for `Next`; the refused vault asks nothing of the cellar.
    EXPECT_EQ(house.cellarChecks, 2);
}

TEST_F(ScreenMachine, DropsEventsUntilMoreThanHalfASecondAfterAChangeAndWhileLeaving) {
    clock.Advance(1h);
    // Before the first change there is no time to measure from, so even an hour's wait does not
    // let an unforced event through.
    EXPECT_FALSE(machine.HandleEvent(Move::Initialize));
    machine.Initialize();
    // 500.9 ms is floored to 500, which is not more than 500. The 100 µs that follow make it 501.
    clock.Advance(500'900us);
    EXPECT_FALSE(machine.HandleEvent(Move::Next));
    clock.Advance(100us);
    EXPECT_TRUE(machine.HandleEvent(Move::Next));

    machine.SetLeaving(true);
    clock.Advance(1s);
    EXPECT_FALSE(machine.HandleEvent(Move::Back));
    EXPECT_TRUE(machine.ForceEvent(Move::Back));
}

TEST_F(ScreenMachine, AnnouncesEachChangeWithItsOwnBindingsAndExitsApart) {
    std::vector<QString> heard;
    machine.OnScreenRequested().Subscribe(life, [&](const ScreenTransition<Room>& transition) {
        // The plus marks a transition that carries bindings. The state is set before the
        // announcement, so the listener reads the new one.
        heard.push_back(data::EnumName(machine.CurrentState().Value()) + (transition.ExtraBindings ? "+" : ""));
    });
    machine.OnExit().Subscribe(life, [&](Room room) { heard.push_back("exit " + data::EnumName(room)); });
    machine.Initialize();
    machine.ForceEvent(Move::Next, [](di::Container&) {});
    // The second visit to the garden has no plus, because bindings go into a copy of the graph's
    // transition. Forcing is needed as the clock stands still.
    for (const Move move : {Move::Back, Move::Next, Move::Leave})
        machine.ForceEvent(move);
    EXPECT_THAT(heard, testing::ElementsAre("Hall", "Garden+", "Hall", "Garden", "exit Outside"));
}

} // namespace
} // namespace Zorbel
