#pragma once

#include "core/animation/ValueAnimation.h"
#include "core/enums/CurrencyType.h"
#include "core/lifecycle/IDeinitializable.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

class Animator;
class CanvasGroup;
class PlayerCurrencyData;
class UiText;

/// The bars that show the player's balances and count to each new one. Every screen that shows them has its own.
class UiHudTop final : public Behaviour, public IDeinitializable {
public:
    struct CurrencyData {
        void Fields(FieldVisitor& visit);

        CurrencyType currencyType = CurrencyType::None;
        Ref<UiText> currencyCountText;
        Ref<Transform> currencyRoot;
        /// May be missing.
        Ref<Animator> currencyAnimator;
        Ref<UiText> announcerText;
        /// The number that the counter shows now.
        float lastCurrencyCountUiValue = 0.0f;
        /// The width that the template gives it; 0 until first read.
        float authoredWidth = 0.0f;
    };

    void Fields(FieldVisitor& visit) override;

    /// Running counters jump to their ends.
    void Deinitialize() override;

    /// Between these two it follows the balances. Once told to change immediately, it never counts again.
    void InitializeCurrencyRefresh(bool isImmediatelyChange = false);
    /// Running counters jump to their ends.
    void DeinitializeCurrencyRefresh();
    bool IsSubscribed() const { return isSubscribed; }

    /// Shows the bars that belong here, and counts all of them to the stored balances.
    void RefreshCurrencyVisual(float duration);
    void RefreshCertainCurrencyVisual(CurrencyType type, float duration);
    /// Their bars are hidden from the next refresh on.
    void SetupExcludedTypes(std::vector<CurrencyType> types) { excludedTypes = std::move(types); }

    /// Null, or 0, for a currency without a bar.
    Ref<Transform> FindCurrencyRootTransform(CurrencyType type);
    Ref<Transform> FindCurrencyTextTransform(CurrencyType type);
    Ref<UiText> FindCurrencyText(CurrencyType type);
    float FindLastCurrencyCountUiValue(CurrencyType type);
    void PlayCurrencyAnimation(CurrencyType type, std::string_view trigger);

    void Show() { Show(defaultFactorAnimation); }
    void Hide() { Hide(defaultFactorAnimation); }
    void Show(const FactorAnimation& factorAnimation) { PlayFadeAnimation(factorAnimation, false); }
    void Hide(const FactorAnimation& factorAnimation) { PlayFadeAnimation(factorAnimation, true); }
    void PlayFadeAnimation(const FactorAnimation& factorAnimation, bool isReversed);

private:
    static constexpr float CountDuration = 0.3f;

    static void ShowCount(CurrencyData& bar, float value);

    /// Logs a currency that has none.
    CurrencyData* FindBar(CurrencyType type);
    void CurrencyInfo_OnAnyCurrencyCountChanged() { RefreshCurrencyVisual(CountDuration); }
    /// Bars that are together wider than the row share its width, each no wider than authored.
    void FitBarsToRow();

    std::vector<CurrencyData> currencyData;
    Ref<CanvasGroup> canvasGroup;
    FactorAnimation defaultFactorAnimation;
    bool isImmediately = false;
    std::vector<CurrencyType> excludedTypes;
    bool isSubscribed = false;
};

}  // namespace Inkvale
