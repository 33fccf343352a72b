#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "levels/perfects/PerfectType.h"

namespace Inkvale {

class LevelTarget;

/// Passes on notable hits, each kind at most once in its cooling time.
class PerfectsManager {
public:
    static inline Event<PerfectType, Vector3, LevelTarget*> OnPerfectReceived;

    static void Initialize();
    static void Deinitialize();
    static void PerfectReceiveNotify(PerfectType type, Vector3 position, LevelTarget* levelTarget);
};

}  // namespace Inkvale
