/*
 * Shows one reward on the scale and plays the pulse of its icon when the reward is reached.
 * Initialize fills in the sprite, the text and the plate from the reward's type, and may be called
 * again with another reward. The pulse tweens run until they end or Deinitialize kills them.
 */
#include "ui/forcemeter/ForcemeterRewardElement.h"

#include "core/skeleton/SkeletonUtility.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/WorldText.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"

namespace Inkvale {

void ForcemeterRewardElement::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("root", root);
    visit("scaleIconRoot", scaleIconRoot);
    visit("spriteRenderer", spriteRenderer);
    visit("rewardText", rewardText);
    visit("forcemeterSkeleton", forcemeterSkeleton);
    visit("textSlotName", textSlotName);
    visit("textAttachmentName", textAttachmentName);
    visit("scaleInCurrencyAnimation", scaleInCurrencyAnimation);
    visit("scaleOutCurrencyAnimation", scaleOutCurrencyAnimation);
}

void ForcemeterRewardElement::Initialize(std::shared_ptr<Inkvale::RewardData> reward) {
    rewardData = std::move(reward);
    // Reads the stored member, because the parameter has been moved from. A cast of a null reward
    // gives null, so an empty reward clears the icon and the text instead of failing.
    const auto* shown = dynamic_cast<const IForcemeterReward*>(rewardData.get());
    spriteRenderer->sprite = shown != nullptr ? shown->GetForcemeterRewardSprite() : nullptr;
    const auto* currency = dynamic_cast<const CurrencyReward*>(rewardData.get());
    // The plate and the amount belong to currencies; another kind of reward that has a force-meter
    // sprite shows the icon alone.
    SetAttachmentEnabled(currency != nullptr);
    rewardText->SetText(currency != nullptr ? currency->UiRewardText() : std::string());
}

void ForcemeterRewardElement::PlayReceiveAnimation() {
    const Callback<Vector3> setScale{scaleIconRoot.Get(),
                                     [icon = scaleIconRoot.Get()](Vector3 scale) { icon->SetLocalScale(scale); }};
    // Both tweens start in this call with the element as their target, which is how Deinitialize
    // can stop them. The setter is tied to the icon's transform, the object it changes.
    scaleInCurrencyAnimation.Play(setScale, this);
    scaleOutCurrencyAnimation.Play(setScale, this);
}

void ForcemeterRewardElement::SetAttachmentEnabled(bool isEnabled) {
    if (!isEnabled) {
        if (Skeleton* skeleton = forcemeterSkeleton ? forcemeterSkeleton->GetSkeleton() : nullptr)
            skeleton->SetAttachment(textSlotName, "");
        return;
    }
    SkeletonUtility::SetAttachment(forcemeterSkeleton.Get(), textSlotName, textAttachmentName);
}

void ForcemeterRewardElement::Deinitialize() {
    Tweens::Kill(this);
}

Vector3 ForcemeterRewardElement::IconCurrencyPosition() const {
    return root->Position();
}

}  // namespace Inkvale
