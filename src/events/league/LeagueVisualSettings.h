/*
 * Holds the league's sprites, text keys, animations and timings as one settings asset, with
 * lookups that screens call instead of searching the lists themselves. Looks that differ by league
 * sit in rows keyed by `LeagueType`; looks of board rows are chosen by owner and promotion, those
 * of places by board position. The asset is reached through `LeagueLinks` or the league's
 * controller, and each data type passes its members to a `FieldVisitor` through its own `Fields`.
 */
#pragma once

#include <string>
#include <vector>

#include "core/animation/NumberAnimation.h"
#include "core/animation/ValueAnimation.h"
#include "core/settings/SettingsAssetData.h"
#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "events/league/LeaderBoardItem.h"
#include "gameflow/proposal/packs/SkinsIconData.h"
#include "gameflow/proposal/rewards/ChestReward.h"

namespace Inkvale {

// Declarations are enough here because the header holds both only by `Ref`. Code that uses a
// sprite includes its full header, as the rewards look does with `engine/render/Sprite.h`.
class SkeletonData;
class Sprite;

/// Which look a row of a board takes: by owner, and, where the key says so, by whether it is promoted.
struct UiLeagueLeaderBoardElementSelectorKey {
    UiLeagueLeaderBoardElementSelectorKey() = default;
    // Leaves `shouldCheckNextLeagueAchived` false, so a key built this way asks for a look but
    // does not demand a match on promotion when it is the receiver of `IsEquals`.
    UiLeagueLeaderBoardElementSelectorKey(LeaderBordItemType type, bool isNextLeagueAchived)
        : type(type), isNextLeagueAchived(isNextLeagueAchived) {}

    void Fields(FieldVisitor& visit);
    /// The receiver decides whether promotion counts.
    bool IsEquals(const UiLeagueLeaderBoardElementSelectorKey* other) const;
    std::string ToString() const;

    LeaderBordItemType type = LeaderBordItemType::None;
    // Matters on the receiver of `IsEquals`, so the comparison is not symmetric. With false here,
    // a key whose `isNextLeagueAchived` is false still accepts a promoted row of the same owner;
    // with true it accepts only rows whose promotion equals its own.
    bool shouldCheckNextLeagueAchived = false;
    bool isNextLeagueAchived = false;
};

// The league that a row belongs to is not among these members: it is the `LeagueType` key of the
// base.
struct LeagueVisualRow : SettingsAssetBaseData<LeagueType> {
    struct ElemenIconsData {
        void Fields(FieldVisitor& visit);

        LeaderBordItemType ownerType = LeaderBordItemType::None;
        Ref<Sprite> sprite;
    };

    void Fields(FieldVisitor& visit);

    Ref<Sprite> enabledLeagueIconSprite;
    std::string headerText;
    std::string showAnimation;
    std::string showWhiteAnimation;
    std::string idleAnimation;
    std::string idleWhiteAnimation;
    // Icons of this one league by owner, so finding one takes two keys: the league picks the row,
    // then `ownerType` picks the entry.
    std::vector<ElemenIconsData> uiLeagueLeaderBoardElemenIconsDatas;
};

/// The looks of the league's screens and menu entry.
class LeagueVisualSettings final : public SettingsAssetData<LeagueVisualRow, LeagueType> {
public:
    struct CurrencyData {
        void Fields(FieldVisitor& visit);

        CurrencyType currencyType = CurrencyType::None;
        Ref<Sprite> sprite;
    };

    struct ChestIconData {
        void Fields(FieldVisitor& visit);

        ChestType chestType = ChestType::None;
        Ref<Sprite> sprite;
    };

    // One look of a board row: the key says which rows it is for, and each kind of reward has its
    // own icon list, so a new kind needs a list here as well as a branch in the lookup.
    struct ElementData {
        void Fields(FieldVisitor& visit);

        UiLeagueLeaderBoardElementSelectorKey key;
        std::vector<CurrencyData> uiLeagueLeaderBoardElemenCurrencyData;
        std::vector<ChestIconData> uiLeagueLeaderBoardElementChestData;
        std::vector<ShooterSkinsIconDataBase> shooterSkinsIconData;
        std::vector<WeaponSkinsIconDataBase> weaponSkinsIconData;
        std::vector<PetSkinsIconDataBase> petSkinsIconData;
    };

    struct PlacesData {
        void Fields(FieldVisitor& visit);

        int boardPosition = 0;
        Ref<Sprite> placeSprite;
        Color outlineColor = Color::White();
    };

    struct StartElementData {
        void Fields(FieldVisitor& visit);

        VectorAnimation startAnimation;
        std::vector<int> indexesToAnimate;
        std::string onStartFxKey;
    };

    void Fields(FieldVisitor& visit) override;

    Ref<Sprite> FindEnabledLeagueIconSprite(LeagueType league) const;
    // Needs no league, and gives a null `Ref` while `noInternetSprite` is unset.
    Ref<Sprite> FindOfflineLeagueIconSprite() const { return noInternetSprite; }
    std::string FindHeaderKey(LeagueType league) const;
    std::string FindShowAnimationKey(LeagueType league) const;
    std::string FindShowWhiteAnimationKey(LeagueType league) const;
    std::string FindIdleAnimationKey(LeagueType league) const;
    std::string FindIdleWhiteAnimationKey(LeagueType league) const;
    Ref<Sprite> FindElementLeagueIconSprite(LeagueType league, LeaderBordItemType ownerType) const;
    Color FindOutlineColor(int boardPosition) const;
    Ref<Sprite> FindPlaceSprite(int boardPosition) const;
    // A `Color` has no null state, so the outline alone cannot tell a caller that a position has
    // no entry; this can.
    bool IsPlaceDataExists(int boardPosition) const;
    // `scaleMultiplier` is a reference to the caller's own variable, which should hold a value
    // before the call. The sprite and the scale belong together and are applied together.
    Ref<Sprite> FindRewardIconBaseSprite(const UiLeagueLeaderBoardElementSelectorKey& key, const RewardData* reward,
                                         float& scaleMultiplier) const;
    Ref<Sprite> FindRewardIconEndScreenSprite(const UiLeagueLeaderBoardElementSelectorKey& key,
                                              const RewardData* reward, float& scaleMultiplier) const;
    Ref<Sprite> FindIntermediateMenuChestIcon(ChestType chestType) const;
    Ref<Sprite> FindIntermediateLeaderbordChestIcon(ChestType chestType) const;

    Ref<SkeletonData> leaguesIconsDataAsset;
    Ref<Sprite> noInternetSprite;
    float leagueIconMinScale = 0.5f;
    // The board and the end screen have separate lists of the same type, so a change to one leaves
    // the other's look as it was.
    std::vector<ElementData> uiLeagueLeaderBoardElementData;
    std::vector<ElementData> uiLeagueEndScreenElementData;
    std::vector<ChestIconData> uiLeagueIntermediateMenuChestData;
    std::vector<ChestIconData> uiLeagueIntermediateLeaderbordChestData;
    VectorAnimation elementsMoveAnimation;
    FactorAnimation elementsMoveSizeAnimation;
    NumberAnimation elementsSkullsAnimation;
    float startElementsMoveDelay = 0.0f;
    VectorAnimation playerElementMoveScaleAnimation;
    VectorAnimation skullTrailAnimation;
    VectorAnimation startScrollAnimation;
    std::vector<StartElementData> startElementData;
    std::vector<PlacesData> placesData;
    VectorAnimation scrollLeagueChangeAnimation;
    FactorAnimation scrollLeagueChangeSwipeAnimation;
    FactorAnimation leagueChangeStrokeAlphaAnimation;
    VectorAnimation enterNameTextScaleAnimation;
    ColorAnimation enterNameTextColorAnimation;
    VectorAnimation leagueEndElementMoveAnimation;
    FactorAnimation leagueEndElementAlpfaAnimation;
    FactorAnimation leagueEndButtonAlpfaAnimation;
    VectorAnimation leagueEndElementMoveScaleAnimation;
    std::string localizationDescriptionLeaguePrefix;
    std::string localizationDescriptionKey;
    std::string petRewardDescriptionKey;
    std::string gemRewardDescriptionKey;
    // Passed by the finish step to the rewards screen as its text key, when the end of a period
    // has paid something.
    std::string finalRewardTextKey;
    Ref<Sprite> gemsMainRewardSprite;
    // Lent by address through `LeagueMultipleRewardLook::TapHintFade`, so it must not be moved or
    // replaced while a screen still uses it.
    FactorAnimation mainRewardFadeAnimation;
    float hideRewardTimeout = 0.0f;
    // The default equals what `LeagueMultipleRewardLook::TimeScale` answers without settings, as
    // the zero of `hideRewardTimeout` does for the claim delay. Change each pair together.
    float timeScaleForProposalAnnouncer = 1.0f;

private:
    // Takes the list as an argument, so one search can serve both the board's and the end screen's
    // looks.
    Ref<Sprite> FindRewardIconSprite(const std::vector<ElementData>& rows,
                                     const UiLeagueLeaderBoardElementSelectorKey& key, const RewardData* reward,
                                     float& scaleMultiplier) const;
    // A pointer into `rows` holds only until that vector changes, so use it at once and do not
    // store it.
    const ElementData* FindElementData(const std::vector<ElementData>& rows,
                                       const UiLeagueLeaderBoardElementSelectorKey& key) const;
};

}  // namespace Inkvale
