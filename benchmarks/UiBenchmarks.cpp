/*
 * Times frames of a widget screen while a finger rests at its centre. The finger goes down before
 * the 120 warm-up frames and is not lifted here, so the press itself falls outside the timing.
 */
#include <benchmark/benchmark.h>

#include "MeasureFrames.h"
#include "app/RegisterTypes.h"
#include "engine/assets/Assets.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"

namespace Inkvale {
namespace {

void LayOutAndHitTestAScreenUnderAFinger(benchmark::State& state) {
    Assets::SetRoot(Assets::BesideProgram());
    RegisterTypes();
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    Instantiate("templates/showcase/Widgets");
    InputFeed::FingerDown(Screen::Size() / 2.0f);
    MeasureFrames(state, 120);
}
BENCHMARK(LayOutAndHitTestAScreenUnderAFinger)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Inkvale
