/*
 * Runs a prize wheel that refills once per period and gives one free spin with each refill.
 * `RouletteService` keeps the period, the flags and the spin count in the preference store,
 * `RouletteData` picks winners and angles, and `RouletteScreen` ties them to the segments.
 * `Initialize` first brings the period up to date, then refills the wheel or rebuilds the saved
 * one. A spin settles and stores its winner before the wheel turns; the turn only leads to that
 * result, and the popup at its end hands the reward over. `isInIdle` keeps closing and refilling
 * out of a running spin.
 */
#include "uikit/screens/Roulette.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/contracts/ISoundManager.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/services/Services.h"
#include "uikit/items/UiPopupType.h"
#include "uikit/managers/IUiManager.h"
#include "uikit/rewards/RewardsPool.h"
#include "uikit/screens/MoneyWidget.h"
#include "uikit/screens/RewardedVideoButtons.h"
#include "uikit/screens/RouletteHeldWin.h"
#include "uikit/screens/UiPopupUnlock.h"

namespace Inkvale::UiKit {

namespace {

std::uint64_t SeedFrom(const Guid& guid) {
    // FNV-1a over the text, so the seed is the same on every machine.
    std::uint64_t hash = 14695981039346656037ull;
    // The cast keeps a negative `char` from being sign-extended and flipping the upper bits of the
    // hash. The product overflows by design: unsigned arithmetic wraps around.
    for (const char c : guid.ToString()) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

}  // namespace

// Not a pure query: when the stored start lies in the future, the service moves it to the present.
bool RouletteSettings::IsRouletteAvailable() const {
    return RouletteService::IsRouletteAvailable(rouletteUpdateInterval);
}

// A new Guid for each object gives each its own sequence of draws.
RouletteData::RouletteData() : randomizer(SeedFrom(Guid::NewGuid())) {}

void RouletteData::Fields(FieldVisitor& visit) {
    Asset::Fields(visit);
    visit("alternationSegmentColors", alternationSegmentColors);
    visit("anglesLimitForSegment", anglesLimitForSegment);
    visit("additionalRoundsForSpin", additionalRoundsForSpin);
    visit("rotateDuration", rotateDuration);
    visit("spinCurve", spinCurve);
}

// The second limit follows from `Spin`, which runs the effect for `rotateDuration - 1`: a duration
// of 1 would leave it no time at all.
void RouletteData::CheckContent() {
    if (anglesLimitForSegment <= 0) throw ContentError("a wheel needs segments of some angle");
    if (rotateDuration <= 1) throw ContentError("the spin's effect runs a second less than the turn: turn longer");
}

// A weighted draw over running sums. Weights 5, 3 and 2 give the sums 5, 8 and 10, and the first
// sum that reaches the drawn number wins: for 6 that is 8, the second candidate. With no
// candidates the loop has nothing to return and the method throws.
RouletteRewardContainer* RouletteData::GetRandomSpinReward(std::vector<RouletteRewardContainer*>& candidates) {
    std::vector<int> cumulative;
    cumulative.reserve(candidates.size());
    int total = 0;
    for (const RouletteRewardContainer* candidate : candidates) cumulative.push_back(total += candidate->weight);
    const int r = cumulative.empty() ? 0 : randomizer.Range(0, total + 1);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (cumulative[i] >= r) return candidates[i];
    }
    throw std::logic_error(fmt::format("Randomized reward is NULL in {}", Path()));
}

// Aims at the middle of the segment, plus whole turns that do not change where the wheel stops.
// Segment 2 of 45 degrees with 3 extra rounds: 90 + 22.5 + 1080 = 1192.5.
float RouletteData::AngleForSegment(int index) const {
    return anglesLimitForSegment * static_cast<float>(index) + anglesLimitForSegment * 0.5f +
           static_cast<float>(additionalRoundsForSpin) * 360.0f;
}

// The colours repeat around the wheel: with two of them, segments 0, 2 and 4 share the first. The
// index must not be negative, as the cast would turn it into a huge number. The test for an empty
// list also prevents a modulo by zero.
Color RouletteData::FindSegmentColor(int index) const {
    if (alternationSegmentColors.empty()) return Color::White();
    return alternationSegmentColors[static_cast<std::size_t>(index) % alternationSegmentColors.size()];
}

DateTime RouletteService::RouletteStartTime() {
    try {
        return CustomPreferenceStore::GetDateTime(TimeKey, DateTime::MinValue());
    } catch (const std::invalid_argument& error) {
        // As if no period had started: the next opening starts one, and writes a readable time over it.
        CustomDebug::LogWarningFormat("Unreadable {0}: {1}", TimeKey, error.what());
        return DateTime::MinValue();
    }
}

// More than a setter: it opens a new period, with new rewards and a free spin. Code that only
// wants to correct the time has to write the key itself, as `PeriodStart` does.
void RouletteService::SetRouletteStartTime(DateTime value) {
    CustomPreferenceStore::SetDateTime(TimeKey, value);
    SetShouldUpdateRewards(true);
    SetIsFreeSpinAvailable(true);
}

bool RouletteService::IsFreeSpinAvailable() {
    return CustomPreferenceStore::GetBool(FreeSpinKey, false);
}

void RouletteService::SetIsFreeSpinAvailable(bool value) {
    CustomPreferenceStore::SetBool(FreeSpinKey, value);
}

// Stays set in the store from the start of a period until a wheel has been refilled for it, so a
// period that begins while the screen is closed is not missed.
bool RouletteService::ShouldUpdateRewards() {
    return CustomPreferenceStore::GetBool(ShouldUpdateRewardsKey, false);
}

void RouletteService::SetShouldUpdateRewards(bool value) {
    CustomPreferenceStore::SetBool(ShouldUpdateRewardsKey, value);
}

// `Spin` raises it by one each time and uses the old value as its position in the spins order.
int RouletteService::SpinsCount() {
    return CustomPreferenceStore::GetInt(SpinsCountKey, 0);
}

void RouletteService::SetSpinsCount(int value) {
    CustomPreferenceStore::SetInt(SpinsCountKey, value);
}

std::vector<int> RouletteService::SpinsOrder() {
    try {
        return CustomPreferenceStore::GetObjectValue<std::vector<int>>(SpinsOrderKey);
    } catch (const std::exception& error) {
        CustomDebug::LogWarningFormat("[Roulette] the stored spins order is unreadable: {}", error.what());
        // An empty order is a valid answer: `Spin` then draws at random.
        return {};
    }
}

void RouletteService::SetSpinsOrder(const std::vector<int>& value) {
    CustomPreferenceStore::SetObjectValue(SpinsOrderKey, value);
}

// Returns a start that is not in the future, and repairs the stored one if needed. The repair
// bypasses `SetRouletteStartTime`, whose flags would turn a change of the clock into a free spin.
DateTime RouletteService::PeriodStart() {
    const DateTime start = RouletteStartTime();
    const DateTime now = DateTime::Now();
    if (now >= start) return start;
    // Counted from a start that has not come yet (the clock was ahead at the start, or has been put back past it),
    // the wait would be as long as the clock was wrong, years at times: the period runs its length from now, and
    // grants nothing more for it.
    CustomPreferenceStore::SetDateTime(TimeKey, now);
    return now;
}

// Negative once the period is over. With a start at 10:00 and an interval of 4 hours, 13:00 gives
// 1 hour and 15:00 gives minus 1 hour.
TimeSpan RouletteService::TimeLeft(TimeSpan interval) {
    return PeriodStart() + interval - DateTime::Now();
}

bool RouletteService::IsRouletteAvailable(TimeSpan interval) {
    return TimeLeft(interval).Ticks() <= 0;
}

bool RouletteService::IsRouletteAvailable(const IScreenSettings* settings) {
    // Accepts the settings of any screen: for another type, or for null, the cast gives null and
    // the answer is false.
    const auto* roulette = dynamic_cast<const IRouletteSettings*>(settings);
    return roulette != nullptr && IsRouletteAvailable(roulette->RouletteUpdateInterval());
}

void RouletteService::UpdateTimerStartTime(TimeSpan interval) {
    const DateTime now = DateTime::Now();
    const TimeSpan elapsed = now - PeriodStart();
    // After a long absence the period starts afresh from now and does not follow the old rhythm.
    if (elapsed.Days() >= DaysToUpdateRouletteTimer) return SetRouletteStartTime(now);
    // A period of no length would divide by zero: every opening then starts one.
    if (interval.Ticks() <= 0) return SetRouletteStartTime(now);
    // Whole periods only; the division drops the rest. With a start at 08:00, an interval of 4
    // hours and 17:30 on the clock, 9.5 hours make 2 periods and the start moves to 16:00. However
    // many have passed, the start is set once, so missed periods do not add up to several free
    // spins.
    const std::int64_t periods = elapsed.Ticks() / interval.Ticks();
    if (periods > 0) SetRouletteStartTime(RouletteStartTime() + TimeSpan::FromTicks(periods * interval.Ticks()));
}

// The mask is known only at run time, hence `fmt::runtime`; one that does not fit the three
// numbers throws `fmt::format_error` here. A span that is over shows zeros, not negative parts.
std::string RouletteUtil::ToTotalHHMMSS(TimeSpan span, std::string_view mask) {
    if (span.Ticks() <= 0) return fmt::format(fmt::runtime(mask), 0, 0, 0);
    // Total hours, so days are not lost: 1 day, 2 hours, 3 minutes and 4 seconds give 26, 3 and 4.
    const auto hours = static_cast<std::int64_t>(span.TotalHours());
    return fmt::format(fmt::runtime(mask), hours, span.Minutes(), span.Seconds());
}

void RouletteUtil::SetObjectActive(SceneObject* object, bool isActive) {
    // Leaves an object alone that is already in the wanted state, so it is not activated or
    // deactivated a second time.
    if (object != nullptr && object->IsActiveSelf() != isActive) object->SetActive(isActive);
}

void RouletteElement::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("root", root);
    visit("backImage", backImage);
    visit("activeIcon", activeIcon);
    visit("claimedIcon", claimedIcon);
    visit("textInfo", textInfo);
    visit("availableRoot", availableRoot);
    visit("claimedRoot", claimedRoot);
    visit("idleRewardEffect", idleRewardEffect);
}

// Keeps the pointer and owns nothing: the container has to outlive this link, which the screen
// cuts by passing null. With null the old pictures stay, and only `RefreshVisual` changes what is
// seen.
void RouletteElement::Initialize(RouletteRewardContainer* value) {
    container = value;
    if (container == nullptr || !container->reward) return;
    const Reward& reward = *container->reward;
    if (activeIcon) activeIcon->sprite = reward.Icon;
    if (claimedIcon) claimedIcon->sprite = reward.InactiveIcon ? reward.InactiveIcon : reward.Icon;
    if (textInfo) {
        // Only a currency has an amount worth showing; for content the label is switched off.
        const bool isCurrency = reward.Type == RewardType::Currency;
        RouletteUtil::SetObjectActive(textInfo->sceneObject, isCurrency);
        if (isCurrency) textInfo->SetText(fmt::format("{}", reward.Amount));
    }
}

void RouletteElement::RefreshVisual() {
    // A segment without a container counts as claimed.
    const bool isActive = container != nullptr && container->isActive;
    RouletteUtil::SetObjectActive(availableRoot, isActive);
    RouletteUtil::SetObjectActive(claimedRoot, !isActive);
}

void RouletteElement::ShowWinEffect() {
    if (idleRewardEffect) idleRewardEffect->Play(true);
}

void RouletteElement::HideWinEffect() {
    if (idleRewardEffect) idleRewardEffect->Stop(true);
}

void RouletteElement::SetBackColor(Color color) {
    if (backImage) backImage->color = color;
}

void RouletteElement::OnEnable() {
    HideWinEffect();
    // A pooled wheel shows no sparkle left from its last showing.
    if (idleRewardEffect) idleRewardEffect->Clear(true);
}

void RouletteElement::OnDisable() {
    Tweens::Kill(this);
}

// The stored form of one content reward. The rest is rebuilt from the content database by `id`.
void RouletteScreen::RouletteRewardData::Fields(FieldVisitor& visit) {
    visit("id", id);
    visit("isActive", isActive);
}

void RouletteScreen::Fields(FieldVisitor& visit) {
    UiScreen::Fields(visit);
    visit("rotateTransform", rotateTransform);
    visit("spinEffect", spinEffect);
    visit("rouletteData", rouletteData);
    visit("moneyWidget", moneyWidget);
    visit("reloadTimer", reloadTimer);
    visit("timeForNextRefreshText", timeForNextRefreshText);
    visit("closeButton", closeButton);
    visit("rewardedVideoButton", rewardedVideoButton);
    visit("freeSpinButton", freeSpinButton);
    visit("elements", elements);
    visit("spinSound", spinSound);
    visit("screenEnterSound", screenEnterSound);
    visit("rewardGetSound", rewardGetSound);
    visit("flyingCollectSound", flyingCollectSound);
}

void RouletteScreen::CheckContent() {
    UiScreen::CheckContent();
    // Lists what the screen uses without a test. The effect and the reload timer may be missing,
    // and single entries of `elements` may be null, as the loops skip them.
    if (!rotateTransform || !rouletteData || !moneyWidget || !closeButton || !rewardedVideoButton || !freeSpinButton ||
        !timeForNextRefreshText || elements.empty())
        throw ContentError("the roulette needs its wheel, data, counter, buttons, countdown and segments");
}

void RouletteScreen::Initialize(const IScreenSettings* given, IScreenStateEvents* stateEvents) {
    UiScreen::Initialize(given, stateEvents);
    const auto* roulette = dynamic_cast<const IRouletteSettings*>(given);
    if (roulette == nullptr) throw std::invalid_argument("The roulette needs IRouletteSettings");
    settings = Share(roulette);
    // Drops the delayed calls of an earlier showing, which would otherwise raise the update flag
    // in this one.
    Tweens::Kill(this);
    rewardedVideoButton->Initialize(settings->Placement());
    if (spinEffect) spinEffect->Stop(true);
    moneyWidget->Initialize(settings->GetCurrency());
    screenEnterSound.Play();

    const TimeSpan interval = settings->RouletteUpdateInterval();
    // Must come before the next test, because this call raises the flag when a period has run out.
    RouletteService::UpdateTimerStartTime(interval);
    if (RouletteService::ShouldUpdateRewards()) {
        RefreshRouletteItems();
    } else {
        RefreshSpinButtons();
        // Same period, same wheel: the saved content is used again, and what has been received
        // stays claimed.
        SetReward(GetRouletteRewards(false));
    }
    canUpdateTimer = true;
    isInIdle = true;
    SetUpdateTimer();
}

void RouletteScreen::Update() {
    if (!canUpdateTimer || !settings) return;
    const TimeSpan interval = settings->RouletteUpdateInterval();
    timeForNextRefreshText->SetText(RouletteUtil::ToTotalHHMMSS(RouletteService::TimeLeft(interval), TimerMask));
    // The refill waits for the spin to end. The running turn remembers its winner as an index into
    // `currentRewards`, and a new list would put another reward at that place.
    if (isInIdle && shouldUpdateRoulette) RefreshRouletteItems();
}

// Alternates currency and content, small amounts first, and appends what is left when one kind
// runs out. Currencies 100 and 50 with contents A, B and C become 50, A, 100, B, C. Each entry
// needs a reward of one of these two types, as an entry leaves the list only when its type is
// wanted.
std::vector<RouletteRewardContainer> RouletteScreen::ArrangeWheel(std::vector<RouletteRewardContainer> rewards) {
    // Content rewards all have amount 0 and come in wheel order: only a stable sort rebuilds the same wheel.
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const auto& a, const auto& b) { return a.reward->Amount < b.reward->Amount; });
    std::vector<RouletteRewardContainer> wheel;
    RewardType wanted = RewardType::Currency;
    while (!rewards.empty()) {
        const auto next = std::find_if(rewards.begin(), rewards.end(),
                                       [wanted](const auto& entry) { return entry.reward->Type == wanted; });
        if (next != rewards.end()) {
            wheel.push_back(*next);
            rewards.erase(next);
        }
        wanted = wanted == RewardType::Currency ? RewardType::Content : RewardType::Currency;
    }
    return wheel;
}

void RouletteScreen::SetReward(std::vector<RouletteRewardContainer> rewards) {
    // Goes first, because the sort in `ArrangeWheel` reads through each reward.
    std::erase_if(rewards, [](const RouletteRewardContainer& entry) { return !entry.reward; });
    currentRewards = ArrangeWheel(std::move(rewards));
    const std::size_t shown = std::min(elements.size(), currentRewards.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // The segments now point into `currentRewards`, so the vector must not grow or be cleared
        // while they do. Segments beyond the last reward get null.
        if (elements[i]) elements[i]->Initialize(i < shown ? &currentRewards[i] : nullptr);
    }
    SaveRewards();
    RefreshVisual();
}

void RouletteScreen::RefreshVisual() {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i]) continue;
        elements[i]->RefreshVisual();
        // The colour belongs to the place on the wheel, not to the reward in it.
        elements[i]->SetBackColor(rouletteData->FindSegmentColor(static_cast<int>(i)));
    }
}

void RouletteScreen::RefreshSpinButtons() {
    const bool isFree = RouletteService::IsFreeSpinAvailable();
    RouletteUtil::SetObjectActive(freeSpinButton->sceneObject, isFree);
    RouletteUtil::SetObjectActive(rewardedVideoButton->sceneObject, !isFree);
    RouletteUtil::SetObjectActive(reloadTimer, !isFree);
}

// With neither button visible, no second spin can be started during the first.
void RouletteScreen::HideSpinButtons() {
    RouletteUtil::SetObjectActive(freeSpinButton->sceneObject, false);
    RouletteUtil::SetObjectActive(rewardedVideoButton->sceneObject, false);
    RouletteUtil::SetObjectActive(reloadTimer, true);
}

void RouletteScreen::RefreshRouletteItems() {
    shouldUpdateRoulette = false;
    RouletteService::SetRouletteStartTime(DateTime::Now());
    // Has to follow the line above, which sets this very flag; the other way round, each opening
    // would refill the wheel again.
    RouletteService::SetShouldUpdateRewards(false);
    SetUpdateTimer();
    RefreshSpinButtons();
    SetReward(GetRouletteRewards(true));
    if (settings->IsRewardOrderReserved()) {
        std::vector<std::shared_ptr<Reward>> wheel;
        wheel.reserve(currentRewards.size());
        // Copies the pointers in wheel order, after `SetReward` has arranged them, so the
        // positions in the returned order are indices into `currentRewards`. `Spin` reads them
        // that way.
        for (const RouletteRewardContainer& entry : currentRewards) wheel.push_back(entry.reward);
        RouletteService::SetSpinsOrder(settings->GetRewardOrder(wheel));
    }
}

void RouletteScreen::SetUpdateTimer() {
    const TimeSpan interval = settings->RouletteUpdateInterval();
    // Without a period there is nothing to wait for: the next opening starts one.
    if (interval.Ticks() <= 0) return;
    // Rounded down to whole seconds and never negative: 90.7 seconds become 90, and an overdue
    // period fires at once. The call only raises a flag, and `Update` acts on it when the wheel is
    // idle.
    const double left = std::max(0.0, std::floor(RouletteService::TimeLeft(interval).TotalSeconds()));
    Tweens::DelayedCall(static_cast<float>(left), {this, [this] { shouldUpdateRoulette = true; }}).SetId(this);
}

// Builds one entry per configured segment. The first four come straight from the settings; the
// others take the saved reward of their slot, else one from the pool, else the one that the
// settings name. An entry may still end up without a reward, and `SetReward` removes it.
std::vector<RouletteRewardContainer> RouletteScreen::GetRouletteRewards(bool refresh) {
    const std::vector<RouletteRewardContainer> saved = refresh ? std::vector<RouletteRewardContainer>{} : LoadRewards();
    IRewardsPool* pool = RewardsPool::Service();
    std::vector<RouletteRewardContainer> rewards;
    const auto& segments = settings->RouletteRewardContainers();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        RouletteRewardContainer container(segments[i].weight);
        const int segment = static_cast<int>(i);
        if (segment < 4) {
            container.reward = settings->GetRewardForSlot(segment);
        } else if (const std::size_t slot = i - 4; slot < saved.size()) {
            // Only the reward is taken from the saved entry; the weight stays that of the segment.
            // For segment 6 the slot is 6 - 4 = 2.
            container.reward = saved[slot].reward;
            // Asks the pool and ignores the saved flag. A win is marked there as soon as it is
            // drawn, so it counts even if the screen closed before the wheel had stopped and the
            // flag was saved.
            container.isActive = pool == nullptr || !pool->IsReceived(container.reward->Id);
        } else {
            const std::string meta = fmt::format("{}{}", RewardsPoolMetaPrefix, slot);
            container.reward =
                Reward::CreateFromPool(meta, settings->GetRewardPoolListsSlot(static_cast<int>(slot)), refresh, true);
            if (!container.reward) container.reward = settings->GetRewardForSlot(segment);
        }
        rewards.push_back(std::move(container));
    }
    return rewards;
}

std::vector<RouletteRewardContainer> RouletteScreen::LoadRewards() {
    if (!CustomPreferenceStore::HasKey(RewardsJsonKey)) return {};
    std::vector<RouletteRewardData> stored;
    try {
        stored = CustomPreferenceStore::GetObjectValue<std::vector<RouletteRewardData>>(RewardsJsonKey);
    } catch (const std::exception& error) {
        CustomDebug::LogWarningFormat("[Roulette] {} is unreadable, so the wheel has no saved rewards: {}",
                                      RewardsJsonKey, error.what());
        return {};
    }
    const Ref<IContentDatabase> database = Services::GetService<IContentDatabase>();
    std::vector<RouletteRewardContainer> rewards;
    for (const RouletteRewardData& record : stored) {
        const IContentItem* item = database ? database->Get(record.id) : nullptr;
        // An item that the database no longer knows is left out. The records after it move up one
        // slot, and the last slot is then filled from the pool.
        if (item == nullptr) continue;
        // The weight is a placeholder, as `GetRouletteRewards` uses the weight of the segment.
        RouletteRewardContainer container(0);
        container.isActive = record.isActive;
        container.reward = Reward::CreateFromContentItem(*item);
        rewards.push_back(std::move(container));
    }
    return rewards;
}

// Stores content only, in wheel order. Currency rewards are not saved.
void RouletteScreen::SaveRewards() {
    std::vector<RouletteRewardData> stored;
    for (const RouletteRewardContainer& entry : currentRewards) {
        if (entry.reward->Type == RewardType::Content) stored.push_back({entry.reward->Id, entry.isActive});
    }
    CustomPreferenceStore::SetObjectValue(RewardsJsonKey, stored);
}

void RouletteScreen::Spin() {
    // Set before anything else: from here until a second after the turn, the close button and the
    // refill do nothing.
    isInIdle = false;
    HideSpinButtons();
    if (lastWinElement >= 0 && static_cast<std::size_t>(lastWinElement) < elements.size() && elements[lastWinElement])
        elements[lastWinElement]->HideWinEffect();
    DisposeSpinSound();
    if (const Ref<ISoundManager> sound = Services::SoundManager(); sound && spinSound.soundClip)
        spinSoundWrapper =
            sound->AddSoundAndPlay(spinSound.soundKey, spinSound.soundClip, {this, [this] { spinSoundWrapper = {}; }});
    flyingCollectSound.Play();

    std::vector<RouletteRewardContainer*> candidates;
    for (RouletteRewardContainer& entry : currentRewards) {
        // Pointers into `currentRewards`, not copies: the index of the winner is worked out from
        // its address below.
        if (entry.isActive) candidates.push_back(&entry);
    }
    RouletteRewardContainer* winner = nullptr;
    const std::vector<int> order = RouletteService::SpinsOrder();
    const int spins = RouletteService::SpinsCount();
    // A reserved order goes before chance while it lasts. With the order 3, 0, 5 and one spin
    // done, position 0 is wanted. If that position does not exist or its reward is no longer
    // active, the draw decides after all.
    if (settings->IsRewardOrderReserved() && spins < static_cast<int>(order.size())) {
        const int reserved = order[static_cast<std::size_t>(spins)];
        if (reserved >= 0 && static_cast<std::size_t>(reserved) < currentRewards.size()) {
            const auto& wanted = currentRewards[static_cast<std::size_t>(reserved)].reward;
            const auto same = std::find_if(candidates.begin(), candidates.end(),
                                           [&wanted](const auto* entry) { return entry->reward == wanted; });
            if (same != candidates.end()) winner = *same;
        }
    }
    if (winner == nullptr) winner = rouletteData->GetRandomSpinReward(candidates);
    // Subtracting the start of the array gives the position, which works only because each
    // candidate points into it.
    const int index = static_cast<int>(winner - currentRewards.data());
    lastWinElement = index;

    PlaySpinEffect(rouletteData->rotateDuration - 1);
    RouletteService::SetIsFreeSpinAvailable(false);
    RouletteService::SetSpinsCount(spins + 1);
    // The win is the player's from here on, in the same commit as the spin that it costs: a content item is marked
    // received in the pool, and a currency amount is held until its popup grants it.
    const std::shared_ptr<Reward>& won = winner->reward;
    if (won->Type == RewardType::Content) {
        if (IRewardsPool* pool = RewardsPool::Service()) pool->MarkAsReceived(won->Id);
    }
    // Undone by `Release` in the popup's callback, after the reward has been granted.
    RouletteHeldWin::Hold(*won);
    // Comes before the animation, so the result is on record even if the turn is never seen to its
    // end.
    CustomPreferenceStore::Commit();
    PlaySpinAnimation(rouletteData->AngleForSegment(index), rouletteData->rotateDuration, index);
}

// The stop is tied to this screen's id, so hiding the screen cancels it together with the turn.
void RouletteScreen::PlaySpinEffect(float duration) {
    if (!spinEffect) return;
    spinEffect->Play(true);
    Tweens::DelayedCall(std::max(duration, 0.0f), {this, [this] { spinEffect->Stop(true); }}, false).SetId(this);
}

void RouletteScreen::PlaySpinAnimation(float angle, float duration, int winner) {
    Tween turn = Tweens::LocalRotate(rotateTransform, Vector3(0, 0, angle), duration, RotateMode::FastBeyond360);
    // Without a curve in the data the wheel starts fast and slows down towards the end.
    if (!rouletteData->spinCurve.Keys().empty())
        turn = turn.SetEase(rouletteData->spinCurve);
    else
        turn = turn.SetEase(Ease::OutQuart);
    // The order matters: the reward is applied first, and the claimed look and the buttons follow
    // a second later. `isInIdle` comes last, so a waiting refill cannot start before the wheel is
    // back in order. If the screen is hidden within that second, the delayed call is dropped.
    turn.SetId(this).OnComplete({this, [this, winner] {
                                     rewardGetSound.Play();
                                     if (static_cast<std::size_t>(winner) < elements.size() && elements[winner])
                                         elements[winner]->ShowWinEffect();
                                     ApplyRewards(winner);
                                     Tweens::DelayedCall(1.0f, {this,
                                                                [this] {
                                                                    RefreshVisual();
                                                                    RefreshSpinButtons();
                                                                    isInIdle = true;
                                                                }})
                                         .SetId(this);
                                 }});
}

void RouletteScreen::ApplyRewards(int index) {
    RouletteRewardContainer& container = currentRewards[static_cast<std::size_t>(index)];
    // A copy of the shared pointer, because the popup may stay open longer than this wheel lasts:
    // a refill replaces `currentRewards`, and the callback still needs its reward.
    const std::shared_ptr<Reward> reward = container.reward;
    const PopupUnlockSettings unlock = RouletteHeldWin::PopupOf(
        *reward, {this, [this, reward] {
                      // Granted first and released second, so at no moment is the reward neither
                      // held nor given.
                      settings->OnRewardClaimed(reward);
                      RouletteHeldWin::Release(*reward);
                      if (reward->Type == RewardType::Currency)
                          moneyWidget->SetValueWithBounce(settings->GetCurrency());
                      const bool anyActive = std::any_of(currentRewards.begin(), currentRewards.end(),
                                                         [](const auto& entry) { return entry.isActive; });
                      // With nothing left to win, the screen closes itself. A currency stays
                      // active after a win, so this happens only on a wheel whose remaining
                      // rewards are all claimed content.
                      if (!anyActive) Hide();
                  }});
    // A currency can be won again, content only once. The flag is set before it is saved and
    // before the popup opens, whose callback counts the active rewards.
    container.isActive = reward->Type == RewardType::Currency;
    SaveRewards();
    CreatePopupUnlock(unlock);
}

void RouletteScreen::CreatePopupUnlock(const IScreenSettings& unlock) {
    if (const Ref<IUiManager> ui = UiManager()) ui->Show(UiPopupType::Unlock, &unlock);
}

void RouletteScreen::CloseButton_OnClicked() {
    if (isInIdle) Hide();
}

void RouletteScreen::Hide() {
    canUpdateTimer = false;
    Tweens::Kill(this);
    // The segments let go of their containers before the list is cleared; otherwise they would be
    // left with pointers into released entries.
    for (const Ref<RouletteElement>& element : elements) {
        if (element) element->Initialize(nullptr);
    }
    currentRewards.clear();
    if (const Ref<IUiManager> ui = UiManager()) ui->Hide(ItemType().type);
    // Last, so the screen has already been put away when the owner of the settings reacts. The
    // test covers a call before `Initialize`.
    if (settings) settings->OnScreenHide();
}

void RouletteScreen::RewardedVideoButton_OnRewardedVideoButtonShow(AdActionResultType result) {
    // A skipped or failed video gives no spin, and the button handles its own look for those
    // cases.
    if (result == AdActionResultType::Success) Spin();
}

void RouletteScreen::FreeSpinButton_OnClicked() {
    Spin();
}

void RouletteScreen::DisposeSpinSound() {
    // An empty Guid means that no sound is playing.
    if (spinSoundWrapper == Guid{}) return;
    if (const Ref<ISoundManager> sound = Services::SoundManager()) sound->Stop(spinSoundWrapper);
    spinSoundWrapper = {};
}

void RouletteScreen::OnEnable() {
    UiScreen::OnEnable();
    closeButton->OnClick.AddOnce(this, &RouletteScreen::CloseButton_OnClicked);
    freeSpinButton->OnClick.AddOnce(this, &RouletteScreen::FreeSpinButton_OnClicked);
    rewardedVideoButton->OnRewardedVideoShown.AddOnce(this,
                                                      &RouletteScreen::RewardedVideoButton_OnRewardedVideoButtonShow);
}

void RouletteScreen::OnDisable() {
    UiScreen::OnDisable();
    closeButton->OnClick.Remove(this, &RouletteScreen::CloseButton_OnClicked);
    freeSpinButton->OnClick.Remove(this, &RouletteScreen::FreeSpinButton_OnClicked);
    rewardedVideoButton->OnRewardedVideoShown.Remove(this,
                                                     &RouletteScreen::RewardedVideoButton_OnRewardedVideoButtonShow);
    // The spin sound belongs to the visible wheel and must not go on after the screen has gone.
    DisposeSpinSound();
}

void RouletteScreen::OnDestroy() {
    // The callbacks of pending tweens capture this screen, so they go before it does.
    Tweens::Kill(this);
}

}  // namespace Inkvale::UiKit
