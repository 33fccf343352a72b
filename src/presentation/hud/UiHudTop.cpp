/*
 * Shows the balances as a row of bars and counts towards new values with tweens. While subscribed,
 * a change of any balance refreshes the whole row: visibility first, then the counters, then the
 * widths, which depend on what is visible. A counter tween carries this object as its id, so that
 * all of them can be finished together, and its text as its target, so that a new count can finish
 * the one before it. The number last shown is kept in the bar and is where the next count starts.
 */
#include "presentation/hud/UiHudTop.h"

#include "core/player/CurrencyTypeExtensions.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "core/utils/FloatExtension.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

namespace {

// The statistic service and its currency data must exist before the HUD subscribes or refreshes.
PlayerCurrencyData& Balances() {
    return *GameServices::Instance()->PlayerStatisticService()->CurrencyData();
}

}  // namespace

void UiHudTop::CurrencyData::Fields(FieldVisitor& visit) {
    visit("currencyType", currencyType);
    visit("currencyCountText", currencyCountText);
    visit("currencyRoot", currencyRoot);
    visit("currencyAnimator", currencyAnimator);
    visit("announcerText", announcerText);
}

void UiHudTop::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("currencyData", currencyData);
    visit("canvasGroup", canvasGroup);
    visit("defaultFactorAnimation", defaultFactorAnimation);
    visit("isImmediately", isImmediately);
    visit("excludedTypes", excludedTypes);
}

void UiHudTop::Deinitialize() {
    Tweens::Kill(this, true);
}

void UiHudTop::InitializeCurrencyRefresh(bool isImmediatelyChange) {
    Balances().OnAnyCurrencyCountChanged.AddOnce(this, &UiHudTop::CurrencyInfo_OnAnyCurrencyCountChanged);
    isSubscribed = true;
    // Or-ed in, so that a later call with false does not undo the flag set in the data or by an
    // earlier call.
    isImmediately |= isImmediatelyChange;
}

void UiHudTop::DeinitializeCurrencyRefresh() {
    Balances().OnAnyCurrencyCountChanged.RemoveAll(this);
    isSubscribed = false;
    Tweens::Complete(this);
}

void UiHudTop::RefreshCurrencyVisual(float duration) {
    for (const CurrencyData& bar : currencyData) {
        // A bar without a root is skipped whole: its counter is not refreshed here either.
        if (!bar.currencyRoot) continue;
        bar.currencyRoot->sceneObject->SetActive(CurrencyTypeExtensions::IsAvailableForShow(bar.currencyType) &&
                                                 std::ranges::count(excludedTypes, bar.currencyType) == 0);
        // Hidden bars are counted too, so their numbers are already right when they appear.
        RefreshCertainCurrencyVisual(bar.currencyType, duration);
    }
    FitBarsToRow();
}

// Scales the visible bars by one common factor. Three bars of 200 in a row 520 wide, with 20 of
// padding and a spacing of 10, have 520 - 20 - 20 = 480 of room for 600, so the scale is 0.8 and
// they become 160 wide. If one is then hidden, the other two need 400 of 490 and return to 200.
void UiHudTop::FitBarsToRow() {
    const Ref<HorizontalLayoutGroup> row = GetComponent<HorizontalLayoutGroup>();
    if (!row) return;
    std::vector<CurrencyData*> shown;
    float wanted = 0.0f;
    for (CurrencyData& bar : currencyData) {
        if (!bar.currencyRoot) continue;
        RectTransform& rect = RectTransform::Of(*bar.currencyRoot);
        // Stored before the first resize and reused afterwards. Measuring again would take an
        // already shrunken width as the authored one, and the bars would get narrower with each
        // refresh.
        if (bar.authoredWidth <= 0.0f) bar.authoredWidth = rect.Width();
        if (!bar.currencyRoot->sceneObject->IsActiveSelf()) continue;
        shown.push_back(&bar);
        wanted += bar.authoredWidth;
    }
    // The size is unsigned, so with no bars the subtraction below would wrap around to a huge gap.
    if (shown.empty()) return;
    const float gaps = row->spacing * static_cast<float>(shown.size() - 1);
    const float room = RectTransform::Of(*this).Width() - row->padding.Total().x - gaps;
    // A row with no room, for example one whose width is still 0, leaves the bars at their
    // authored widths instead of giving them a zero or negative size.
    const float scale = wanted > room && room > 0.0f ? room / wanted : 1.0f;
    for (CurrencyData* bar : shown)
        RectTransform::Of(*bar->currencyRoot).SetSize(Axis::Horizontal, bar->authoredWidth * scale);
}

// Intermediate values are rounded to whole numbers, and the exact balance is written on
// completion. The tween keeps a pointer to the bar, so currencyData must not be resized while a
// count runs.
void UiHudTop::RefreshCertainCurrencyVisual(CurrencyType type, float duration) {
    CurrencyData* bar = FindBar(type);
    if (bar == nullptr) return;

    const float balance = Balances().GetEarnedCurrency(type);
    // Read before Complete, which moves the stored value to the old target. If a count from 100 to
    // 200 stands at 150 when the balance becomes 300, the new count runs from 150 to 300 and does
    // not start at 200.
    const float shown = bar->lastCurrencyCountUiValue;
    Tweens::Complete(bar->currencyCountText);
    // An unchanged value is still written: a new bar starts at 0, and with a balance of 0 its text
    // would otherwise stay as authored.
    if (isImmediately || Approximately(duration, 0.0f) || Approximately(shown, balance))
        return ShowCount(*bar, balance);

    // On real time, since balances also change on screens that open over the paused game.
    Tweens::ToFloat(shown, balance, duration, {this, [bar](float value) { ShowCount(*bar, std::round(value)); }})
        .SetId(this)
        .SetTarget(bar->currencyCountText)
        .SetUnscaled()
        .OnComplete({this, [bar, balance] { ShowCount(*bar, balance); }});
}

Ref<Transform> UiHudTop::FindCurrencyRootTransform(CurrencyType type) {
    const CurrencyData* bar = FindBar(type);
    return bar ? bar->currencyRoot : nullptr;
}

Ref<Transform> UiHudTop::FindCurrencyTextTransform(CurrencyType type) {
    const Ref<UiText> text = FindCurrencyText(type);
    return text ? text->transform : nullptr;
}

Ref<UiText> UiHudTop::FindCurrencyText(CurrencyType type) {
    const CurrencyData* bar = FindBar(type);
    return bar ? bar->currencyCountText : nullptr;
}

// During a count this is the number on screen, not the stored balance.
float UiHudTop::FindLastCurrencyCountUiValue(CurrencyType type) {
    const CurrencyData* bar = FindBar(type);
    return bar ? bar->lastCurrencyCountUiValue : 0.0f;
}

void UiHudTop::PlayCurrencyAnimation(CurrencyType type, std::string_view trigger) {
    const CurrencyData* bar = FindBar(type);
    if (bar && bar->currencyAnimator) bar->currencyAnimator->SetTrigger(trigger);
}

void UiHudTop::PlayFadeAnimation(const FactorAnimation& factorAnimation, bool isReversed) {
    if (!canvasGroup) return CustomDebug::Log("Canvas group on Hud Top is not assigned, but you are trying to use it!");
    // The counters share this id, so starting a fade also brings them to their ends.
    Tweens::Complete(this, false);
    factorAnimation.Play({this, [this](float alpha) { canvasGroup->alpha = alpha; }}, this, nullptr, isReversed);
}

void UiHudTop::ShowCount(CurrencyData& bar, float value) {
    // The full value is kept beside the text, as the next count could not start from the shortened
    // form.
    bar.lastCurrencyCountUiValue = value;
    bar.currencyCountText->SetText(FloatExtension::ToShortFormat(value));
}

// The first entry of a type wins, so a type should be listed once. The pointer is into the vector
// and holds until that is resized.
UiHudTop::CurrencyData* UiHudTop::FindBar(CurrencyType type) {
    const auto found = std::ranges::find(currencyData, type, &CurrencyData::currencyType);
    if (found != currencyData.end()) return &*found;
    CustomDebug::LogFormat("No data found for currency type {0} in {1}", type, Name());
    return nullptr;
}

}  // namespace Inkvale
