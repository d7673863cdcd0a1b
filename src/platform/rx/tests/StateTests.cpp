/*
 * Checks that properties, commands, collections and dictionaries tell their subscribers of the
 * right changes in the right order. Each test subscribes first, then changes the object and
 * compares what was heard.
 */
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveDictionary.h"
#include "platform/rx/tests/Recorder.h"

#include <gtest/gtest.h>

namespace rx {
namespace {

TEST(ReactiveProperty, ReplaysThenTellsOfChangesAndForcedValues) {
    ReactiveProperty<int> property(1);
    const Recorder recorder(property);
    property.Set(1);
    property.Set(2);
    property.SetAndForceNotify(2);
    EXPECT_EQ(recorder.events, "1 2 2");
}

TEST(ReactiveProperty, WithoutAValueIsSilentUntilSetEvenToTheDefault) {
    ReactiveProperty<int> property(kNoValue);
    const DerivedProperty<int> derived(property.Select([](int value) { return value / 10; }));
    const Recorder recorder(derived);
    EXPECT_FALSE(derived.HasValue());
    // The 0 is told although it is an int's default, since no value was held before. 5 derives to
    // 0 again and stays silent; 10 derives to 1.
    for (const int value : {0, 5, 10})
        property.Set(value);
    EXPECT_EQ(recorder.events, "0 1");
}

TEST(ReactiveProperty, SetByASubscriberReachesTheOthersInOrder) {
    ReactiveProperty<int> property;
    // Subscribes first, so its nested `Set(5)` runs before `recorder` has heard of the 9, which
    // must still arrive before the 5. The nesting stops there, as setting an equal value tells
    // nobody.
    const auto clamp = property.Subscribe([&](int value) { property.Set(std::min(value, 5)); });
    const Recorder recorder(property);
    property.Set(9);
    EXPECT_EQ(recorder.events, "0 9 5");
    EXPECT_EQ(property.Value(), 5);
}

TEST(ReactiveCommand, ExecutesOnlyWhileEnabled) {
    ReactiveProperty<bool> enabled(false);
    ReactiveCommand<int> command(enabled);
    const Recorder recorder(command);
    EXPECT_FALSE(command.Execute(1));
    enabled.Set(true);
    EXPECT_TRUE(command.Execute(2));
    EXPECT_EQ(recorder.events, "2");
}

TEST(ReactiveCollection, TellsOfEachChangeAndThenOfTheCount) {
    ReactiveCollection<int> numbers({10});
    const Recorder recorder(Merge(numbers.ObserveAdd().Select([](const auto& added) { return added.value; }),
                                  numbers.ObserveRemove().Select([](const auto& gone) { return -gone.value; }),
                                  numbers.ObserveReplace().Select([](const auto& swap) { return swap.oldValue; }),
                                  numbers.ObserveCountChanged(true)));
    numbers.Add(20);
    numbers.Set(1, 20);
    EXPECT_FALSE(numbers.Remove(30));
    numbers.Remove(10);
    // Tells only of the count, so no -20 appears; the second call changes nothing and is silent.
    numbers.Clear();
    numbers.Clear();
    EXPECT_EQ(recorder.events, "1 20 2 20 -10 1 0");
}

TEST(ReactiveDictionary, KeepsInsertionOrderAndTellsOfEqualReplacements) {
    ReactiveDictionary<char, int> scores;
    const Recorder replaced(scores.ObserveReplace().Select([](const auto& swap) { return swap.newValue; }));
    scores.Add('z', 1);
    scores.Set('m', 2);
    scores.Set('a', 3);
    // An equal value is still a replacement, while `Set` on the new keys `m` and `a` is not, hence
    // the single 1.
    scores.Set('z', 1);
    scores.Remove('m');
    EXPECT_THROW(scores.Add('a', 4), std::invalid_argument);
    EXPECT_EQ(scores.Items(), (std::vector<std::pair<char, int>>{{'z', 1}, {'a', 3}}));
    EXPECT_EQ(replaced.events, "1");
}

TEST(ReactiveCollection, MayBeDestroyedByItsSubscriber) {
    auto numbers = std::make_unique<ReactiveCollection<int>>();
    // Destroys the collection while `Add` is still telling of the change; the count must reach
    // `counts` all the same.
    const auto destroyer = numbers->ObserveAdd().Subscribe([&] { numbers.reset(); });
    const Recorder counts(numbers->ObserveCountChanged());
    numbers->Add(7);
    EXPECT_EQ(counts.events, "1");
}

} // namespace
} // namespace rx
