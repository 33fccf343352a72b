/*
 * Answers what a part of the season track looks like, from tables that Fields hands to the
 * visitor. The keys are a track index, a pet, a reward row, or a row joined with a cell state, a
 * currency or a pet. The getters share a few finders that return a pointer into a table or null,
 * and they turn null into an empty result, so a gap in the data shows as a missing look. Misses on
 * a row, a currency icon or a pet icon are logged, while misses on a state, a header or a level
 * stage are silent.
 */
#include "events/seasonevent/SeasonEventVisualSettings.h"

#include <algorithm>

#include "core/settings/IngameData.h"
#include "core/skins/WeaponSkinSettings.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/data/SkeletonData.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "shooting/skins/ShooterSkinsSettings.h"

namespace Inkvale {

namespace {

// Entries are tried in order and the first one that lists the state decides, even if its sprite is
// empty: a later entry with the same state is not consulted. Null when no entry lists the state,
// and nothing is logged.
Sprite* SpriteForState(const std::vector<SeasonEventStateData::StateSpriteData>& entries, SeasonEventCellState state) {
    for (const SeasonEventStateData::StateSpriteData& entry : entries) {
        if (std::ranges::find(entry.states, state) != entry.states.end()) return entry.sprite.Get();
    }
    return nullptr;
}

}  // namespace

// The visitor receives each key as its own string, apart from the C++ name, so renaming a member
// leaves the key unchanged. The other Fields methods below follow the same pattern.
void SeasonEventStateData::LevelElement::Fields(FieldVisitor& visit) {
    visit("minIndexForSprite", minIndexForSprite);
    visit("outlineColor", outlineColor);
    visit("sprite", sprite);
}

void SeasonEventStateData::StateUiElementData::Fields(FieldVisitor& visit) {
    visit("state", state);
    visit("textOutlineColor", textOutlineColor);
    visit("back", back);
    visit("forcemeterRewardSprite", forcemeterRewardSprite);
    visit("spinRouletteCashRewardSprite", spinRouletteCashRewardSprite);
    visit("spinRouletteSkinRewardSprite", spinRouletteSkinRewardSprite);
    visit("spinRouletteWaiponRewardSprite", spinRouletteWaiponRewardSprite);
}

void SeasonEventStateData::UiElement::Fields(FieldVisitor& visit) {
    visit("eventRewardtype", eventRewardtype);
    visit("stateSpriteData", stateSpriteData);
    visit("announcerBackgroundSprite", announcerBackgroundSprite);
    visit("announcerData", announcerData);
    visit("canNotClaimAnnouncerMoveOffset", canNotClaimAnnouncerMoveOffset);
}

void SeasonEventStateData::StateSpriteData::Fields(FieldVisitor& visit) {
    visit("states", states);
    visit("sprite", sprite);
}

void SeasonEventStateData::Currency::Fields(FieldVisitor& visit) {
    visit("eventRewardtypes", eventRewardtypes);
    visit("type", type);
    visit("stateSpriteData", stateSpriteData);
}

void SeasonEventStateData::PetSkin::Fields(FieldVisitor& visit) {
    visit("eventRewardtype", eventRewardtype);
    visit("type", type);
    visit("stateSpriteData", stateSpriteData);
}

void SeasonEventVisualSettings::HeaderData::Fields(FieldVisitor& visit) {
    visit("petSkinType", petSkinType);
    visit("headerText", headerText);
    visit("previewSkeletonGraphic", previewSkeletonGraphic);
    visit("commonRewardImage", commonRewardImage);
}

void SeasonEventVisualSettings::Fields(FieldVisitor& visit) {
    visit("materialBlendAnimation", materialBlendAnimation);
    visit("plankGraphicColorAnimation", plankGraphicColorAnimation);
    visit("barBonusLevelSprite", barBonusLevelSprite);
    visit("iconHideAlphaAnimation", iconHideAlphaAnimation);
    visit("iconShowAlphaAnimation", iconShowAlphaAnimation);
    visit("iconShowScaleAnimationIn", iconShowScaleAnimationIn);
    visit("iconShowScaleAnimationOut", iconShowScaleAnimationOut);
    visit("headerData", headerData);
    visit("commonRewardSprite", commonRewardSprite);
    visit("commonRewardHeaderKey", commonRewardHeaderKey);
    visit("uiLevelElementsData", uiLevelElementsData);
    visit("uiElementsStateData", uiElementsStateData);
    visit("currencyIconData", currencyIconData);
    visit("petSkinsIconData", petSkinsIconData);
    visit("plankLocalizationKey", plankLocalizationKey);
    visit("previewGemsSprite", previewGemsSprite);
    visit("shineAlfaAnimation", shineAlfaAnimation);
    visit("laspScaleAnimation", laspScaleAnimation);
    visit("fillBarAnimation", fillBarAnimation);
    visit("barTrailAnimation", barTrailAnimation);
    visit("lockLineMoveAnimation", lockLineMoveAnimation);
    visit("tutorialDelayOffset", tutorialDelayOffset);
    visit("rewardElementTutorialDelay", rewardElementTutorialDelay);
    visit("tutorialStartDelayAfterBarFilled", tutorialStartDelayAfterBarFilled);
    visit("elementsStateAnimationDelayAfterBarFilled", elementsStateAnimationDelayAfterBarFilled);
    visit("lockLineAnimationDelayAfterBarFilled", lockLineAnimationDelayAfterBarFilled);
    visit("progressBarResumeDelayAfterBarFilled", progressBarResumeDelayAfterBarFilled);
    visit("lockLineMoveDelayAfterAnimation", lockLineMoveDelayAfterAnimation);
}

const SeasonEventStateData::LevelElement* SeasonEventVisualSettings::FindLevelElement(int index) const {
    // The highest stage that has begun; of two that begin together, the later one.
    const SeasonEventStateData::LevelElement* found = nullptr;
    // The whole table is scanned without an early exit, so the stages may stand in any order. With
    // stages that begin at 0, 5 and 10, index 7 takes 0, replaces it with 5 and skips 10. An index
    // below the lowest start finds nothing.
    for (const SeasonEventStateData::LevelElement& stage : uiLevelElementsData) {
        if (stage.minIndexForSprite > index) continue;
        if (found == nullptr || stage.minIndexForSprite >= found->minIndexForSprite) found = &stage;
    }
    return found;
}

Sprite* SeasonEventVisualSettings::FindLevelElementSprite(int index) const {
    const SeasonEventStateData::LevelElement* stage = FindLevelElement(index);
    return stage ? stage->sprite.Get() : nullptr;
}

// Without a stage the outline is fully transparent, so a caller can't tell that case from a stage
// whose stored colour is the same.
Color SeasonEventVisualSettings::FindLevelElementOutlineColor(int index) const {
    const SeasonEventStateData::LevelElement* stage = FindLevelElement(index);
    return stage ? stage->outlineColor : Color{0, 0, 0, 0};
}

// Tests for an exact start, unlike FindLevelElement, which accepts a stage already under way. With
// stages at 0, 5 and 10, index 5 gives true and index 7 gives false.
bool SeasonEventVisualSettings::FindIfLevelElementNextStage(int index) const {
    return std::ranges::any_of(uiLevelElementsData,
                               [index](const auto& stage) { return stage.minIndexForSprite == index; });
}

// The first header with this pet wins, so a second one for the same pet has no effect. The pointer
// leads into headerData and holds until that vector changes. A miss is left to the callers and
// isn't logged.
const SeasonEventVisualSettings::HeaderData* SeasonEventVisualSettings::FindHeader(PetSkinType petSkinType) const {
    const auto found = std::ranges::find(headerData, petSkinType, &HeaderData::petSkinType);
    return found != headerData.end() ? &*found : nullptr;
}

// An empty string means either that the pet has no header or that its header has an empty text.
std::string SeasonEventVisualSettings::FindHeaderKey(PetSkinType petSkinType) const {
    const HeaderData* header = FindHeader(petSkinType);
    return header ? header->headerText : std::string();
}

SkeletonData* SeasonEventVisualSettings::GetPreviewSkeletonGraphic(PetSkinType petSkinType) const {
    const HeaderData* header = FindHeader(petSkinType);
    return header ? header->previewSkeletonGraphic.Get() : nullptr;
}

// Reads the image stored with the pet's header. It does not fall back to the shared
// commonRewardSprite, so a caller that wants that one must choose it on null.
Sprite* SeasonEventVisualSettings::GetcommonRewardSprite(PetSkinType petSkinType) const {
    const HeaderData* header = FindHeader(petSkinType);
    return header ? header->commonRewardImage.Get() : nullptr;
}

// The lookups by row and state and the announcer lookups come through here, so a row without data
// is logged again at each query. The result points into uiElementsStateData and is valid until
// that vector changes.
const SeasonEventStateData::UiElement* SeasonEventVisualSettings::FindUiElementData(SeasonEventRewardType row) const {
    const auto found = std::ranges::find(uiElementsStateData, row, &SeasonEventStateData::UiElement::eventRewardtype);
    if (found != uiElementsStateData.end()) return &*found;
    CustomDebug::LogFormat("No data found for seasonEventRewardType {0} in {1}", row, "SeasonEventVisualSettings");
    return nullptr;
}

// Two steps that fail differently: a missing row is logged by FindUiElementData, while a row that
// exists but has no entry for the state gives null in silence. Of two entries with the same state,
// the first is used.
const SeasonEventStateData::StateUiElementData* SeasonEventVisualSettings::FindStateData(
    SeasonEventRewardType row, SeasonEventCellState state) const {
    const SeasonEventStateData::UiElement* element = FindUiElementData(row);
    if (element == nullptr) return nullptr;
    const auto found =
        std::ranges::find(element->stateSpriteData, state, &SeasonEventStateData::StateUiElementData::state);
    return found != element->stateSpriteData.end() ? &*found : nullptr;
}

// The caller names the wanted sprite by a pointer to member, so one lookup serves the back and the
// four reward sprites. A new sprite field of that type in StateUiElementData needs no method of
// its own.
Sprite* SeasonEventVisualSettings::FindStateSprite(
    SeasonEventRewardType row, SeasonEventCellState state,
    Ref<Sprite> SeasonEventStateData::StateUiElementData::*sprite) const {
    const auto* data = FindStateData(row, state);
    return data ? (data->*sprite).Get() : nullptr;
}

// A missing row or state gives a fully transparent outline, whereas an entry that exists but
// leaves its colour unset keeps the opaque white default of the struct.
Color SeasonEventVisualSettings::GetRewardTextOutlineColor(SeasonEventRewardType row,
                                                           SeasonEventCellState state) const {
    const auto* data = FindStateData(row, state);
    return data ? data->textOutlineColor : Color{0, 0, 0, 0};
}

Sprite* SeasonEventVisualSettings::FindAnnouncerBackgroundSprite(SeasonEventRewardType row) const {
    const SeasonEventStateData::UiElement* element = FindUiElementData(row);
    return element ? element->announcerBackgroundSprite.Get() : nullptr;
}

// Points at the data inside the row's entry rather than at a copy, so it must not be kept beyond a
// change of uiElementsStateData.
const CommonAnnouncer::Data* SeasonEventVisualSettings::FindAnnouncerData(SeasonEventRewardType row) const {
    const SeasonEventStateData::UiElement* element = FindUiElementData(row);
    return element ? &element->announcerData : nullptr;
}

Vector3 SeasonEventVisualSettings::FindAnnouncerOffset(SeasonEventRewardType row) const {
    const SeasonEventStateData::UiElement* element = FindUiElementData(row);
    return element ? element->canNotClaimAnnouncerMoveOffset : Vector3();
}

// Currency and row must both match within one entry. An entry for the right currency that doesn't
// list the row is passed over, and the search goes on, so one currency can have different icons in
// different rows.
const SeasonEventStateData::Currency* SeasonEventVisualSettings::FindCurrencyIconData(SeasonEventRewardType row,
                                                                                      CurrencyType currency) const {
    for (const SeasonEventStateData::Currency& entry : currencyIconData) {
        if (entry.type == currency && std::ranges::find(entry.eventRewardtypes, row) != entry.eventRewardtypes.end())
            return &entry;
    }
    CustomDebug::LogFormat("No data found for currencyType {0} and seasonEventRewardType {1} in {2}", currency, row,
                           "SeasonEventVisualSettings");
    return nullptr;
}

// Null has two sources: no entry for the currency and row, which is logged, or an entry whose
// sprites don't cover the state, which is not.
Sprite* SeasonEventVisualSettings::FindCurrencyIcon(SeasonEventRewardType row, CurrencyType currency,
                                                    SeasonEventCellState state) const {
    const SeasonEventStateData::Currency* entry = FindCurrencyIconData(row, currency);
    return entry ? SpriteForState(entry->stateSpriteData, state) : nullptr;
}

// An entry names a single row here, unlike a currency entry with its list of rows, so a pet that
// appears in two rows needs two entries.
const SeasonEventStateData::PetSkin* SeasonEventVisualSettings::FindPetSkinData(SeasonEventRewardType row,
                                                                                PetSkinType petSkin) const {
    for (const SeasonEventStateData::PetSkin& entry : petSkinsIconData) {
        if (entry.type == petSkin && entry.eventRewardtype == row) return &entry;
    }
    CustomDebug::LogFormat("No data found for petSkinType {0} and seasonEventRewardType {1} in {2}", petSkin, row,
                           "SeasonEventVisualSettings");
    return nullptr;
}

// As with currencies, only the missing pair of row and pet is logged; a state that its entry
// doesn't cover gives null quietly.
Sprite* SeasonEventVisualSettings::FindPetSkinIcon(SeasonEventRewardType row, PetSkinType petSkin,
                                                   SeasonEventCellState state) const {
    const SeasonEventStateData::PetSkin* entry = FindPetSkinData(row, petSkin);
    return entry ? SpriteForState(entry->stateSpriteData, state) : nullptr;
}

// Static, since it reads the global settings and nothing of this asset. IngameData and its
// weaponSkinSettings must be in place before the call, as neither is tested here.
Sprite* SeasonEventVisualSettings::FindWeaponSkinIcon(WeaponSkinType skin) {
    return IngameData::Settings().weaponSkinSettings->GetSkinUiSprite(skin).Get();
}

// Has the same precondition as the weapon lookup, on shooterSkinsSettings.
Sprite* SeasonEventVisualSettings::FindShooterSkinIcon(ShooterSkinType skin) {
    return IngameData::Settings().shooterSkinsSettings->GetSkinUiSprite(skin).Get();
}

}  // namespace Inkvale
