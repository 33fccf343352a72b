#pragma once

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace Inkvale {

/// A test with an empty scene, the engine's types and the baked assets. A fault in the log fails it, unless the test
/// takes it with `TakeFaults`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static void RunFrames(int count = 1, double frameSeconds = 1.0 / 60.0);
    static void RunSeconds(double seconds, int framesPerSecond = 60);

    /// Supplies a content file from text.
    static void AddDocument(std::string path, std::string_view json);
    /// Instantiates a template given as text.
    Ref<SceneObject> Spawn(std::string_view json, Transform* parent = nullptr);

    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

    /// Every line logged so far.
    std::vector<std::string> logLines;

private:
    std::vector<std::string> faults;
    LogListener listener;
    int spawnCount = 0;
};

}  // namespace Inkvale
