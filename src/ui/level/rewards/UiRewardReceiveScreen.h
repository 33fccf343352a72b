#pragma once

#include <memory>
#include <string_view>

#include "core/enums/ScreenType.h"
#include "core/rewards/RewardData.h"
#include "core/rewards/SkinReward.h"
#include "engine/base/Callback.h"
#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "presentation/screens/AnimatorScreen.h"
#include "ui/level/rewards/UiRewardReceiveScreenSeveralBehaviour.h"
#include "ui/level/rewards/UiRewardReceiveScreenSkinBehaviour.h"

namespace Inkvale {

class RewardData;
class UiRewardReceiveBehaviour;

INKVALE_ENUM(UiRewardReceiveScreenState, None = 0, SkinReward = 1, SeveralReward = 2);

/// The popup that presents what the player has just been granted. Its button puts the skins on.
class UiRewardReceiveScreen final : public AnimatorScreen {
public:
    /// These open the popup, in place of one that is open, with that effect behind the reward. Null when it could not.
    static Ref<AnimatorScreen> Present(std::shared_ptr<RewardData> reward, std::string_view fxKey,
                                       Callback<> onHidden = nullptr);
    static Ref<AnimatorScreen> Present(RewardList rewards, std::string_view fxKey, Callback<> onHidden = nullptr);

    void Fields(FieldVisitor& visit) override;
    void ClipMethods(ClipCall& call) override;
    ScreenType GetScreenType() const override { return ScreenType::SpinReward; }

    void Initialize(ViewCallbacks callbacks) override;
    void Deinitialize() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    /// Comes before `SetupReward`, which starts the effect.
    void SetupFxKey(std::string_view fxKey);
    void SetupReward(const std::shared_ptr<RewardData>& reward);
    void SetupReward(const RewardList& rewards);
    void SetBehaviour(UiRewardReceiveScreenState state);
    void StopEffect();

private:
    UiRewardReceiveScreenSkinBehaviour::Data skinBehaviourData;
    UiRewardReceiveScreenSeveralBehaviour::Data severalRewardBehaviourData;
    OrderedMap<UiRewardReceiveScreenState, std::shared_ptr<UiRewardReceiveBehaviour>> behaviours;
    Ref<UiRewardReceiveBehaviour> currentBehaviour;
};

}  // namespace Inkvale
