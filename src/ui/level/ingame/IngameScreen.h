#pragma once

#include "pets/ui/IPetLevelScreen.h"
#include "ui/level/ingame/BonusBehaviour.h"
#include "ui/level/ingame/BossStageDisplay.h"
#include "ui/level/ingame/CommonBehaviour.h"
#include "ui/level/ingame/LiveOpsIngameScreenBehaviour.h"
#include "ui/level/rewards/RewardReceiveScreen.h"

namespace Inkvale {

/// The screen that stays up while a level is played, also through its reloads. What it shows is up to one behaviour,
/// chosen by the kind of level.
class IngameScreen final : public RewardReceiveScreen, public IPetLevelScreen {
public:
    /// Off, the whole in-level UI is transparent, though it still takes presses.
    static bool IsUiEnabled();
    static void SetUiEnabled(bool value);

    void Fields(FieldVisitor& visit) override;
    ScreenType GetScreenType() const override { return ScreenType::Ingame; }

    void Initialize(ViewCallbacks callbacks) override;
    void Deinitialize() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    Vector3 GetCurrencyStartPosition(const RewardData* reward) const override { return {}; }
    Vector3 SlowmoVfxPosition() const override;
    Vector3 PetStartPosition() const override;
    SceneObject* CallPetButtonMainRoot() const override { return baseData.petsData.callPetButtonMainRoot; }
    bool IsCallPetButtonAvailable() const override { return behaviour && behaviour->IsCallPetButtonAvailable(); }

private:
    std::string_view IdleAfterShowKey() const override { return "UiScreenIngameIdle"; }
    std::shared_ptr<BaseIngameScreenBehaviour> ChooseBehaviour();

    BaseIngameScreenBehaviour::Data baseData;
    CommonBehaviour::CommonData commonData;
    BossData bossData;
    BonusBehaviour::BonusData bonusData;
    LiveOpsIngameScreenBehaviour::LiveOpsData liveOpsData;
    std::shared_ptr<BaseIngameScreenBehaviour> behaviour;
};

}  // namespace Inkvale
