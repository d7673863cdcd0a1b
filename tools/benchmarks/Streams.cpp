/*
 * Times one event on its way through a chain of rx operators, and counts the heap allocations it
 * costs by way of a replaced operator new.
 */
#include "platform/rx/Subject.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

thread_local std::size_t allocations = 0;

void Event(benchmark::State& state) {
    rx::Subject<int> subject;
    long long sum = 0;
    const auto subscription = subject.Select([](int value) { return value + 1; })
                                  .Where([](int value) { return value > 0; })
                                  .DistinctUntilChanged()
                                  .Subscribe([&sum](int value) { sum += value; });
    int next = 0;
    // Read once the chain is built, so that subscribing is not counted.
    const std::size_t before = allocations;
    // The mask keeps values within 0 to 65535, so Select yields 1 to 65536 and Where passes them
    // all. Neighbours differ even at the wrap, 65536 and then 1, so DistinctUntilChanged drops
    // none.
    for (auto _ : state)
        subject.OnNext(next++ & 0xFFFF);
    const auto allocated = static_cast<double>(allocations - before);
    benchmark::DoNotOptimize(sum);
    state.counters["rx_event_allocations"] = {allocated, benchmark::Counter::kAvgIterations};
}
BENCHMARK(Event)->Name("rx_event");

} // namespace

// Replaced for the whole program, only to count.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}
