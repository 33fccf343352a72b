#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

class SkeletonAnimation;

/// Lists the skins of a rig in the log, as an aid to authoring.
class AllSkeletonSkinsLogger final : public Component {
public:
    void Fields(FieldVisitor& visit) override;
    void LogAllSKins();

private:
    /// When not set: the nearest at or below this object, or else above it.
    Ref<SkeletonAnimation> asset;
};

}  // namespace Inkvale
