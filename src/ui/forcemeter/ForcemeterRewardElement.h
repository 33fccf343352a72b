#pragma once

#include <memory>
#include <string>

#include "core/animation/ValueAnimation.h"
#include "core/rewards/RewardData.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class SkeletonAnimation;
class SpriteRenderer;
class Transform;
class WorldText;

/// The reward on one segment of the force meter's scale: its icon, and the amount of a currency on a plate.
class ForcemeterRewardElement final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    void Initialize(std::shared_ptr<RewardData> reward);
    void PlayReceiveAnimation();
    /// Shows or hides the plate under the amount.
    void SetAttachmentEnabled(bool isEnabled);
    void Deinitialize();

    Vector3 IconCurrencyPosition() const;
    const std::shared_ptr<Inkvale::RewardData>& RewardData() const { return rewardData; }

private:
    Ref<Transform> root;
    Ref<Transform> scaleIconRoot;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<WorldText> rewardText;
    Ref<SkeletonAnimation> forcemeterSkeleton;
    std::string textSlotName;
    std::string textAttachmentName;
    VectorAnimation scaleInCurrencyAnimation;
    VectorAnimation scaleOutCurrencyAnimation;

    std::shared_ptr<Inkvale::RewardData> rewardData;
};

}  // namespace Inkvale
