/*
 * Sets up the engine around each test, and at the end fails the test if a fault was logged that it
 * did not take. Each log line passes through the listener, which keeps it and copies faults to a
 * second list.
 */
#include "support/EngineTest.h"

#include "engine/RegisterEngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/base/FrameLoop.h"
#include "engine/scene/AppLifecycle.h"

namespace Inkvale {

EngineTest::EngineTest()
    : listener([this](LogLevel level, std::string_view text) {
          logLines.emplace_back(text);
          if (level == LogLevel::Fault) faults.emplace_back(text);
      }) {
    AppLifecycle::Reset();
    Assets::SetRoot(Assets::BesideProgram());
    RegisterEngineTypes();
}

EngineTest::~EngineTest() {
    AppLifecycle::Reset();
    EXPECT_THAT(faults, testing::IsEmpty());
}

void EngineTest::RunFrames(int count, double frameSeconds) {
    for (int i = 0; i < count; ++i) FrameLoop::RunFrame(frameSeconds);
}

void EngineTest::RunSeconds(double seconds, int framesPerSecond) {
    // Rounds to whole frames: 0.5 seconds at 60 gives 30 frames.
    RunFrames(static_cast<int>(std::lround(seconds * framesPerSecond)), 1.0 / framesPerSecond);
}

void EngineTest::AddDocument(std::string path, std::string_view json) {
    Assets::AddDocument(std::move(path), Json::Parse(json));
}

Ref<SceneObject> EngineTest::Spawn(std::string_view json, Transform* parent) {
    // The counter keeps the templates of one test apart: `test/Spawned1`, then `test/Spawned2`.
    const std::string path = fmt::format("test/Spawned{}", ++spawnCount);
    AddDocument(path, json);
    return Instantiate(path, parent);
}

}  // namespace Inkvale
