/*
 * Finds the skin for the figure's colour by name and puts it on the skeleton. If the skeleton data
 * has no such skin, it logs and leaves the figure as it was.
 */
#include "targets/components/LevelTargetColorSkinComponent.h"

#include "core/settings/IngameData.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "targets/LevelTarget.h"
#include "targets/settings/LevelTargetSkinsSettings.h"

namespace Inkvale {

void LevelTargetColorSkinComponent::Enable() {
    if (!levelTarget->ShouldLoadColorData()) return;

    SkeletonAnimation* animation = levelTarget->GetSkeletonAnimation();
    const std::string name = IngameData::Settings().levelTargetSkinsSettings->FindColorSkin(levelTarget->ColorType());
    const SkinPointer skin = animation->skeletonData->FindSkin(name);
    if (!skin) {
        CustomDebug::LogFormat("Can't set skin type {0}\nfor {1} string {2}.", animation->skeletonData->Name(),
                               levelTarget->Name(), name);
        return;
    }

    // The skin must follow this forced restart, which builds the skeleton anew and would lose it.
    animation->Initialize(true);
    animation->GetSkeleton()->SetSkin(skin);
    animation->GetSkeleton()->SetToSetupPose();
}

}  // namespace Inkvale
