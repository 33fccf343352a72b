/*
 * Describes a row of a league board and the selectors that change its look by row key. A selector
 * keeps a list of records, looks one up by key and hands it to OnSelect, which has an image, texts
 * or graphics to work on. The row is filled through its Setup methods and then brought up to date
 * with RefreshVisual. Its getters give the stored values back to the board, which ranks and
 * compares rows by them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/scene/Component.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/LeagueVisualSettings.h"
#include "presentation/widgets/UiElementSelector.h"

namespace Inkvale {

class Graphic;
class Image;
class LayoutElement;
class LeagueProposeController;
class RectTransform;
class UiLeagueLeaderBoardRewardsRootElement;
class UiText;

using LeagueRowKey = UiLeagueLeaderBoardElementSelectorKey;

struct UiLeagueLeaderBoardElementSelectorImageData : UiElementSelectorData<LeagueRowKey> {
    void Fields(FieldVisitor& visit);
    Ref<Sprite> sprite;
};

struct UiLeagueLeaderBoardElementSelectorOutlineData : UiElementSelectorData<LeagueRowKey> {
    void Fields(FieldVisitor& visit);
    Color outline = Color::White();
    bool shouldColorUnderlay = true;
};

struct UiLeagueLeaderBoardElementSelectorColorData : UiElementSelectorData<LeagueRowKey> {
    void Fields(FieldVisitor& visit);
    Color color = Color::White();
};

/// Chooses a record by the row's key: the first whose key, as the receiver, matches.
template <class Data>
class LeagueRowSelector : public UiElementSelector<Data, LeagueRowKey> {
public:
    // The search below runs from the front, so order decides between records that match the same
    // key: with matches at positions 1 and 3, the one at 1 is used.
    std::vector<Data> data;

protected:
    // The result points into data, so it holds only until that list changes. Null means that no
    // record matches.
    const Data* FindData(const LeagueRowKey& key) const override {
        for (const Data& record : data) {
            if (record.key.IsEquals(&key)) return &record;
        }
        return nullptr;
    }
};

class UiLeagueLeaderBoardElementSelectorImage final
    : public LeagueRowSelector<UiLeagueLeaderBoardElementSelectorImageData> {
public:
    void Fields(FieldVisitor& visit);
    Ref<Image> image;

protected:
    void OnSelect(const LeagueRowKey& key, const UiLeagueLeaderBoardElementSelectorImageData& record) override;
    // Overrides the shared search for images alone, so a change to LeagueRowSelector::FindData has
    // to be checked against this one too.
    const UiLeagueLeaderBoardElementSelectorImageData* FindData(const LeagueRowKey& key) const override;
};

class UiLeagueLeaderBoardElementSelectorOutline final
    : public LeagueRowSelector<UiLeagueLeaderBoardElementSelectorOutlineData> {
public:
    void Fields(FieldVisitor& visit);
    std::vector<Ref<UiText>> texts;

protected:
    void OnSelect(const LeagueRowKey& key, const UiLeagueLeaderBoardElementSelectorOutlineData& record) override;
};

class UiLeagueLeaderBoardElementSelectorColor final
    : public LeagueRowSelector<UiLeagueLeaderBoardElementSelectorColorData> {
public:
    void Fields(FieldVisitor& visit);
    std::vector<Ref<Graphic>> graphics;

protected:
    void OnSelect(const LeagueRowKey& key, const UiLeagueLeaderBoardElementSelectorColorData& record) override;
};

/// One row of a league board: place, outfit, name, skulls, league and the place's rewards. The board's rows come from
/// a pool, the end screen's are made afresh.
class UiLeagueLeaderBoardElement final : public Component, public IInitializable, public IDeinitializable {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;

    void SetupController(LeagueProposeController* value) { controller = value; }
    void SetupOwnerType(LeaderBordItemType value) { ownerType = value; }
    /// After the owner type.
    void SetupLeagueType(LeagueType league);
    // Places count from 1, while the position index of SetupRewardVisual counts from 0: for the
    // third row the board passes 3 here and 2 there.
    void SetupNumber(int number);
    void SetupShooterType(ShooterSkinType skin);
    void SetupNickName(std::string name);
    void SetupSkullsCount(float count);
    void SetupNextLeagueAchived(bool isAchived);
    void SetupRewardVisual(LeagueType league, int positionIndex, const std::string& liveOpsId);
    void SetupRewardVisual(RewardList rewards, bool shouldHideMainReward);
    void SetupEndLeagueIcon(std::shared_ptr<RewardData> reward);
    void RefreshVisual();
    void EnableTopMask();
    void EnableBottomMask();
    // The scroll locker fills its pinned copy through this, before that copy's Initialize.
    void CopyFrom(const UiLeagueLeaderBoardElement& other);

    const std::string& NickName() const { return nickName; }
    int Number() const { return number; }
    LeaderBordItemType CurrentOwnerType() const { return ownerType; }
    // The return type is qualified because the method shares the type's name and hides it inside
    // the class.
    Inkvale::ShooterSkinType ShooterSkinType() const { return shooterSkinType; }
    // The board ranks rows by this value. During the opening it is swapped for a moment and then
    // counted up, so it can differ from the count held by the leaderboard.
    float SkullsCount() const { return skullsCount; }
    bool IsNextLeagueAchived() const { return isNextLeagueAchived; }
    LeagueType League() const { return leagueType; }
    // The board's move animation shifts the row through this element.
    LayoutElement* GetLayoutElement() const { return layoutElement; }
    RectTransform& Rect() const;
    /// The rows shown in the reward slots, for checks.
    int ShownRewardsCount() const;

private:
    Ref<LayoutElement> layoutElement;
    std::vector<UiLeagueLeaderBoardElementSelectorImage> selectorImages;
    std::vector<UiLeagueLeaderBoardElementSelectorOutline> selectorOutlines;
    std::vector<UiLeagueLeaderBoardElementSelectorColor> selectorColors;
    Ref<UiText> numberText;
    Ref<UiText> numberTopText;
    Ref<Image> numberTopImage;
    Ref<Image> shooterImage;
    Ref<UiText> nickNameText;
    Ref<Image> leagueIconImage;
    Ref<SceneObject> leagueIconArrowRoot;
    Ref<UiText> skullsCountText;
    Ref<UiLeagueLeaderBoardRewardsRootElement> endLeaguePetRewardRoot;
    Ref<RectTransform> mask;
    float maskOffset = 0.0f;
    std::vector<Ref<UiLeagueLeaderBoardRewardsRootElement>> roots;

    Ref<LeagueProposeController> controller;
    LeagueType leagueType = LeagueType::None;
    bool isNextLeagueAchived = false;
    std::string nickName;
    // Zero is not a place, since places start at 1. A row that still holds it cannot match the
    // board's data, so the next refresh fills it.
    int number = 0;
    LeaderBordItemType ownerType = LeaderBordItemType::None;
    Inkvale::ShooterSkinType shooterSkinType = Inkvale::ShooterSkinType::None;
    float skullsCount = 0.0f;
};

}  // namespace Inkvale
