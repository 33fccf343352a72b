/*
 * Times raising an event with 50 handlers, and copying a template of one root and 99 children.
 * Counter serves both: its method handles the event, and its reference field gives each copied
 * child a link to another.
 */
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Fields.h"
#include "engine/base/FrameLoop.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace Inkvale {
namespace {

struct Counter : Behaviour {
    void Fields(FieldVisitor& visit) override {
        Behaviour::Fields(visit);
        visit("total", total);
        visit("neighbour", neighbour);
    }
    void Add(int amount) { total += amount; }

    int total = 0;
    Ref<Counter> neighbour;
};

void RaiseEventWith50Handlers(benchmark::State& state) {
    // The handlers are bound to these counters, which are declared before the event and so outlive
    // it.
    std::array<Counter, 50> counters;
    Event<int> event;
    for (Counter& counter : counters) event.Add(&counter, &Counter::Add);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        event.Raise(1);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(RaiseEventWith50Handlers);

void InstantiateTemplateOf100Objects(benchmark::State& state) {
    RegisterEngineTypes();
    TypeRegistry::Add<Counter>("Counter");
    Json tree;
    for (int i = 0; i < 99; ++i) {
        // Each child names the next as its neighbour, and the remainder closes the ring: N98
        // refers to N0.
        tree["children"].Push(Json::Parse(
            fmt::format(R"({{"name":"N{}","position":[1,2],"Counter":{{"neighbour":"N{}"}}}})", i, (i + 1) % 99)));
    }
    Assets::AddDocument("benchmark/Tree", tree);
    const SceneObject* original = Assets::Require<Template>("benchmark/Tree").Root();
    for (auto _ : state) {
        const Ref<SceneObject> copy = Instantiate(original);
        state.PauseTiming();
        Destroy(copy);
        // Destruction and this zero-length frame run with the timer paused, so clean-up done here
        // is not charged to the copying.
        FrameLoop::RunFrame(0.0);
        state.ResumeTiming();
    }
    AppLifecycle::Reset();
}
BENCHMARK(InstantiateTemplateOf100Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Inkvale
