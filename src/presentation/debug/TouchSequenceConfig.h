#pragma once

#include "engine/base/Fields.h"
#include "foundation/singletons/AssetSingleton.h"
#include "presentation/debug/TouchSequence.h"

namespace Inkvale {

/// The taps that unlock the debug console.
class TouchSequenceConfig final : public AssetSingleton<TouchSequenceConfig> {
public:
    void Fields(FieldVisitor& visit) override { visit("sequence", sequence); }

    std::vector<SequenceStep> sequence;
};

}  // namespace Inkvale
