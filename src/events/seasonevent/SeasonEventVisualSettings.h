/*
 * Holds the looks and timings of the season track as data, with lookups that pick from them.
 * SeasonEventStateData describes what a row, a cell state, a currency, a pet or a level stage
 * looks like, and SeasonEventVisualSettings keeps vectors of these that are searched in order on
 * each query, without an index or cache. The lookups hand out raw pointers into those vectors, so
 * the asset must outlive their use and the vectors must stay unchanged meanwhile. The delay
 * getters add an extra offset during the tutorial.
 */
#pragma once

#include <string>
#include <vector>

#include "core/animation/ValueAnimation.h"
#include "core/enums/CurrencyType.h"
#include "core/rewards/SeasonEventRewardType.h"
#include "core/skins/PetSkinType.h"
#include "core/skins/ShooterSkinType.h"
#include "core/skins/WeaponSkinType.h"
#include "engine/assets/Asset.h"
#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "presentation/widgets/CommonAnnouncer.h"

namespace Inkvale {

class SkeletonData;
class Sprite;

/// The looks of the season track, by row and by the state of a cell.
struct SeasonEventStateData {
    /// The look of a level number from a track index on.
    struct LevelElement {
        void Fields(FieldVisitor& visit);

        // Inclusive start. The look stays in force until a stage with a higher start has begun, so
        // no end is stored.
        int minIndexForSprite = 0;
        Color outlineColor;
        Ref<Sprite> sprite;
    };

    // One state to an entry, matched exactly. Compare StateSpriteData, where several states share
    // one sprite.
    struct StateUiElementData {
        void Fields(FieldVisitor& visit);

        SeasonEventCellState state = SeasonEventCellState::None;
        // Applies to an entry whose colour isn't set. A state without an entry gets a transparent
        // colour from GetRewardTextOutlineColor instead.
        Color textOutlineColor{1, 1, 1, 1};
        Ref<Sprite> back;
        Ref<Sprite> forcemeterRewardSprite;
        Ref<Sprite> spinRouletteCashRewardSprite;
        Ref<Sprite> spinRouletteSkinRewardSprite;
        Ref<Sprite> spinRouletteWaiponRewardSprite;
    };

    /// The looks of the cells of one row.
    struct UiElement {
        void Fields(FieldVisitor& visit);

        SeasonEventRewardType eventRewardtype = SeasonEventRewardType::None;
        // Needs one entry for each state that should have a look; a state left out yields null
        // sprites.
        std::vector<StateUiElementData> stateSpriteData;
        Ref<Sprite> announcerBackgroundSprite;
        CommonAnnouncer::Data announcerData;
        Vector3 canNotClaimAnnouncerMoveOffset;
    };

    // One sprite for a group of states, so cells that look alike in several states need a single
    // entry.
    struct StateSpriteData {
        void Fields(FieldVisitor& visit);

        // If two entries of one list name the same state, the earlier entry is used.
        std::vector<SeasonEventCellState> states;
        Ref<Sprite> sprite;
    };

    // The look of a currency in a group of rows. The key is the currency together with any one of
    // the rows, so the same currency may have several entries with different rows.
    struct Currency {
        void Fields(FieldVisitor& visit);

        std::vector<SeasonEventRewardType> eventRewardtypes;
        CurrencyType type = CurrencyType::None;
        std::vector<StateSpriteData> stateSpriteData;
    };

    // The look of a pet in exactly one row; the key is the pair of both.
    struct PetSkin {
        void Fields(FieldVisitor& visit);

        SeasonEventRewardType eventRewardtype = SeasonEventRewardType::None;
        PetSkinType type = PetSkinType::None;
        std::vector<StateSpriteData> stateSpriteData;
    };
};

/// How the season screen, its cells, its bar and its lock line look and move.
class SeasonEventVisualSettings final : public Asset {
public:
    /// The header and the prize of an event by its main pet.
    struct HeaderData {
        void Fields(FieldVisitor& visit);

        PetSkinType petSkinType = PetSkinType::None;
        std::string headerText;
        Ref<SkeletonData> previewSkeletonGraphic;
        // Specific to this pet, and separate from the commonRewardSprite of the settings as a
        // whole.
        Ref<Sprite> commonRewardImage;
    };

    void Fields(FieldVisitor& visit) override;

    Sprite* FindLevelElementSprite(int index) const;
    Color FindLevelElementOutlineColor(int index) const;
    /// Whether a stage of level looks begins at the index.
    bool FindIfLevelElementNextStage(int index) const;
    std::string FindHeaderKey(PetSkinType petSkinType) const;
    SkeletonData* GetPreviewSkeletonGraphic(PetSkinType petSkinType) const;
    Sprite* GetcommonRewardSprite(PetSkinType petSkinType) const;
    const SeasonEventStateData::UiElement* FindUiElementData(SeasonEventRewardType row) const;
    /// One of the sprites of that row's cells in that state, such as `&StateUiElementData::back`; none where the
    /// row or the state has no look.
    Sprite* FindStateSprite(SeasonEventRewardType row, SeasonEventCellState state,
                            Ref<Sprite> SeasonEventStateData::StateUiElementData::*sprite) const;
    Color GetRewardTextOutlineColor(SeasonEventRewardType row, SeasonEventCellState state) const;
    Sprite* FindAnnouncerBackgroundSprite(SeasonEventRewardType row) const;
    const CommonAnnouncer::Data* FindAnnouncerData(SeasonEventRewardType row) const;
    Vector3 FindAnnouncerOffset(SeasonEventRewardType row) const;
    const SeasonEventStateData::Currency* FindCurrencyIconData(SeasonEventRewardType row, CurrencyType currency) const;
    Sprite* FindCurrencyIcon(SeasonEventRewardType row, CurrencyType currency, SeasonEventCellState state) const;
    const SeasonEventStateData::PetSkin* FindPetSkinData(SeasonEventRewardType row, PetSkinType petSkin) const;
    Sprite* FindPetSkinIcon(SeasonEventRewardType row, PetSkinType petSkin, SeasonEventCellState state) const;
    static Sprite* FindWeaponSkinIcon(WeaponSkinType skin);
    static Sprite* FindShooterSkinIcon(ShooterSkinType skin);

    // With a base delay of 0.5 and a tutorialDelayOffset of 0.3 this gives 0.8 in the tutorial and
    // 0.5 otherwise. The three getters below work alike on their own base delays, so one offset
    // shifts the four together and keeps the gaps between them.
    float GetElementsStateAnimationDelayAfterBarFilled(bool isTutorial) const {
        return elementsStateAnimationDelayAfterBarFilled + Offset(isTutorial);
    }
    float GetLockLineAnimationDelayAfterBarFilled(bool isTutorial) const {
        return lockLineAnimationDelayAfterBarFilled + Offset(isTutorial);
    }
    float GetProgressBarResumeDelayAfterBarFilled(bool isTutorial) const {
        return progressBarResumeDelayAfterBarFilled + Offset(isTutorial);
    }
    float GetLockLineMoveDelayAfterAnimation(bool isTutorial) const {
        return lockLineMoveDelayAfterAnimation + Offset(isTutorial);
    }

    FactorAnimation materialBlendAnimation;
    ColorAnimation plankGraphicColorAnimation;
    // The bar shows this in place of a level badge past the numbered levels, once the main reward
    // is claimed or is to be considered claimed.
    Ref<Sprite> barBonusLevelSprite;
    FactorAnimation iconHideAlphaAnimation;
    FactorAnimation iconShowAlphaAnimation;
    VectorAnimation iconShowScaleAnimationIn;
    VectorAnimation iconShowScaleAnimationOut;
    std::vector<HeaderData> headerData;
    Ref<Sprite> commonRewardSprite;
    std::string commonRewardHeaderKey;
    // May be in any order. Where two stages start at the same index, the later one in the vector
    // wins, contrary to the other tables here, where the first match wins.
    std::vector<SeasonEventStateData::LevelElement> uiLevelElementsData;
    std::vector<SeasonEventStateData::UiElement> uiElementsStateData;
    std::vector<SeasonEventStateData::Currency> currencyIconData;
    std::vector<SeasonEventStateData::PetSkin> petSkinsIconData;
    std::string plankLocalizationKey;
    Ref<Sprite> previewGemsSprite;
    // The begin value doubles as the rest colour of the bar's shine: UiSeasonEventBar sets it
    // before a fill and again after the fade.
    ColorAnimation shineAlfaAnimation;
    VectorAnimation laspScaleAnimation;
    // UiSeasonEventBar plays a copy of this with begin and end values computed for the lap, so the
    // ones stored here don't affect its fill.
    FactorAnimation fillBarAnimation;
    VectorAnimation barTrailAnimation;
    VectorAnimation lockLineMoveAnimation;
    // Reaches the four delays that have a getter. Code that reads those fields directly gets them
    // without it.
    float tutorialDelayOffset = 0.0f;
    float rewardElementTutorialDelay = 0.0f;
    float tutorialStartDelayAfterBarFilled = 0.0f;
    float elementsStateAnimationDelayAfterBarFilled = 0.0f;
    float lockLineAnimationDelayAfterBarFilled = 0.0f;
    float progressBarResumeDelayAfterBarFilled = 0.0f;
    float lockLineMoveDelayAfterAnimation = 0.0f;

private:
    // Zero outside the tutorial, so the getters can add it without a branch of their own.
    float Offset(bool isTutorial) const { return isTutorial ? tutorialDelayOffset : 0.0f; }
    const SeasonEventStateData::LevelElement* FindLevelElement(int index) const;
    const SeasonEventStateData::StateUiElementData* FindStateData(SeasonEventRewardType row,
                                                                  SeasonEventCellState state) const;
    const HeaderData* FindHeader(PetSkinType petSkinType) const;
};

}  // namespace Inkvale
