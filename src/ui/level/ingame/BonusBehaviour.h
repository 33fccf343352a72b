/*
 * Declares the behaviour that IngameScreen picks first, for any bonus level. It turns down both
 * the skip and the pet button, and holds the transforms for its announcers next to two helpers
 * that Initialize creates.
 */
#pragma once

#include "ui/level/ingame/BaseIngameScreenBehaviour.h"

namespace Inkvale {

class BonusLevelVfxHelper;
class UiHudCurrencyAmountController;

/// The in-level screen of a bonus level: the player's balances in place of all buttons.
class BonusBehaviour final : public BaseIngameScreenBehaviour {
public:
    struct BonusData {
        void Fields(FieldVisitor& visit);

        Ref<Transform> bonusLevelAnimatable;
        Ref<Transform> startDrawAnnouncer;
        Ref<Transform> finishLevelAnimatable;
        Ref<Transform> collectPetAnimatable;
    };

    BonusBehaviour(IngameScreen* screen, const Data& data, const BonusData& bonusData)
        : BaseIngameScreenBehaviour(screen, data), bonusData(bonusData) {}

    void Initialize() override;
    void Deinitialize() override;
    bool IsSkipButtonAvailable() const override { return false; }
    bool IsCallPetButtonAvailable() const override { return false; }

private:
    Announcers AvailableAnnouncers() override;

    // A copy taken at construction, separate from the struct that the screen holds.
    BonusData bonusData;
    // Replaced on each Initialize.
    std::shared_ptr<BonusLevelVfxHelper> vfxHelper;
    // Null before the first Initialize, then kept for later ones.
    std::shared_ptr<UiHudCurrencyAmountController> amountController;
};

}  // namespace Inkvale
