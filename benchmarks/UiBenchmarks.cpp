#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "app/RegisterTypes.h"
#include "engine/assets/Assets.h"
#include "engine/base/FrameLoop.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Screen.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"

namespace Inkvale {
namespace {

void LayOutAndHitTestAScreenUnderAFinger(benchmark::State& state) {
    Assets::SetRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
    RegisterTypes();
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    Instantiate("templates/showcase/Widgets");
    InputFeed::FingerDown(Screen::Size() / 2.0f);
    for (int frame = 0; frame < 120; ++frame) FrameLoop::RunFrame(1.0 / 60);

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        FrameLoop::RunFrame(1.0 / 60);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    AppLifecycle::Reset();
}
BENCHMARK(LayOutAndHitTestAScreenUnderAFinger)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Inkvale
