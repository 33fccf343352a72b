#pragma once

#include "core/enums/LevelType.h"
#include "core/settings/SettingsAssetData.h"

namespace Inkvale {

class AnimatorController;

struct SkipAnimationData : SettingsAssetBaseData<LevelType> {
    void Fields(FieldVisitor& visit);

    Ref<AnimatorController> buttonAnimationController;
};

/// How the in-level skip button moves, by level type.
class SkipAnimationSettings final : public SettingsAssetData<SkipAnimationData, LevelType> {
public:
    using Data = SkipAnimationData;

    /// Null for a type without a row.
    AnimatorController* FindButtonAnimationController(LevelType levelType) const;
};

}  // namespace Inkvale
