#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "foundation/data/IAbTestData.h"

namespace Inkvale {

class FieldVisitor;

/// Which events an analytics service drops, and how often.
struct SamplingAbTestData : IAbTestData {
    SamplingAbTestData();
    void Fields(FieldVisitor& visit);

    int samplingDropPercent = 95;
    std::vector<std::string> samplingDropEvents;
};

/// The sampling of each analytics service, by the class name of its implementor.
struct ModulesSamplingAbTestData : IAbTestData {
    ModulesSamplingAbTestData();
    void Fields(FieldVisitor& visit);

    bool isSamplingMigrationAllowed = false;
    OrderedMap<std::string, SamplingAbTestData> samplingTestDataPerModule;
};

}  // namespace Inkvale
