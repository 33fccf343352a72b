#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/enums/CurrencyType.h"
#include "core/rewards/RewardData.h"
#include "core/rewards/RewardType.h"
#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "presentation/screens/AnimatorScreen.h"

namespace Inkvale {

class IRewardApplyHelper;
class RewardData;
class Transform;
class UiHudTop;

/// The base of the screens that grant rewards. It hands each to the helper of its type, and tells those helpers where
/// on the screen things are.
class RewardReceiveScreen : public AnimatorScreen {
public:
    using AnimatorScreen::Show;

    void Fields(FieldVisitor& visit) override;
    void Show() override;
    void Deinitialize() override;

    /// `callback` runs when the player has the reward; never for a type that has no helper. With `isImmediately`, a
    /// skin is put on without its popup.
    void OnShouldApplyReward(const std::shared_ptr<RewardData>& reward, Callback<> callback = nullptr,
                             bool isImmediately = false);
    /// Shows them together in the popup, and calls back when that has hidden.
    /// `claim`, where given, names the reward at index I as `CLAIM:I`.
    void OnShouldApplyReward(const RewardList& rewards, Callback<> callback = nullptr, std::string_view claim = {});

    /// May be null.
    const Ref<UiHudTop>& Hud() const { return uiHudTop; }

    /// World positions. A currency without a counter flies to the HUD as a whole.
    virtual Vector3 GetCurrencyStartPosition(const RewardData* reward) const = 0;
    virtual Vector3 GetCurrencyFinishPosition(CurrencyType currencyType) const;
    /// What swells when the trail lands; may be null.
    virtual Ref<Transform> GetCurrencyBounceRoot(CurrencyType currencyType) const;
    /// The effect behind a reward in the popup.
    virtual std::string_view RewardScreenIdleFxKey() const;
    virtual void OnCurrencyRootScaledIn() {}

protected:
    using Helpers = OrderedMap<RewardType, std::shared_ptr<IRewardApplyHelper>>;

    /// Each is asked once, when first needed.
    virtual std::shared_ptr<IRewardApplyHelper> InstantHelper();
    virtual Helpers RewardApplyHelpers();

    /// Whole seconds of game time since it was shown.
    int SecondsOpen() const;

private:
    IRewardApplyHelper* FindHelper(RewardType type);

    Ref<UiHudTop> uiHudTop;
    std::optional<Helpers> helpers;
    std::shared_ptr<IRewardApplyHelper> instantHelper;
    double openTime = 0.0;
};

}  // namespace Inkvale
