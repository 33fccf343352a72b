/*
 * Holds the event's looks as three tables, keyed by mode, point type and currency, plus loose
 * colours, animations and delays. Readers go through the Find methods for the tables and take the
 * loose fields directly. The animation records are shared by whoever reads this asset, so a reader
 * that has to alter one either works on its own copy, as the map points do with the bounce, or
 * sets it up afresh at each use, as the map does with its line.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/animation/ValueAnimation.h"
#include "core/enums/GameMode.h"
#include "core/skins/ShooterSkinType.h"
#include "engine/assets/Asset.h"
#include "engine/base/Color.h"
#include "gameflow/proposal/packs/SkinsIconData.h"

namespace Inkvale {

class SceneObject;
class SkeletonData;
class Sprite;

/// The kinds of point on the spin-off map. Gems is never placed by the event.
INKVALE_ENUM(MapPointType, Level = 0, Suitcase = 1, Shop = 2, Gems = 3, Forcemeter = 4, Boss = 5);

/// The looks of the spin-off event: its map points, each aiming mode's art and texts, and the timing of its map and
/// preview.
class BoltreachVisualSettings final : public Asset {
public:
    /// An effect that a skeleton's animation events start and stop in the preview.
    struct EventFxData {
        void Fields(FieldVisitor& visit);

        Ref<SkeletonData> asset;
        std::string fxKey;
        std::string animEvent;
        std::string animStopEvent;
        std::string bone;
        bool shouldAttachToRoot = false;
    };

    struct GameModeSprite {
        void Fields(FieldVisitor& visit);

        // The lookup key; an unfilled row answers to None alone.
        GameMode mode = GameMode::None;
        Ref<Sprite> sprite;
        Ref<Sprite> smallSprite;
        Ref<Sprite> rewardSprite;
        std::string uiMenuText;
        ShooterSkinType skinType = ShooterSkinType::None;
        Ref<SkeletonData> asset;
        std::string startAnimation;
        std::string loopAnimation;
        std::string menuIdleFxKey;
        std::string popUpIdleFxKey;
        std::vector<EventFxData> eventFxData;
    };

    // The icon follows progress: with 2 levels finished, points 0 and 1 show disableIcon, point 2
    // shows activeIcon, and point 3 onward lockedIcon.
    struct MapPointIconData {
        void Fields(FieldVisitor& visit);

        MapPointType type = MapPointType::Level;
        Ref<Sprite> activeIcon;
        /// The look of a passed point.
        Ref<Sprite> disableIcon;
        Ref<Sprite> lockedIcon;
        // When it is unset, the point hides its shadow image.
        Ref<Sprite> shadowIcon;
        // Started on the current point and on those still locked; a point set up as passed starts
        // none.
        std::string idleFxKey;
        // Runs on the current point, alongside the idle effect.
        std::string idleActiveFxKey;
        // Played once, when the first half of the unlock bounce ends.
        std::string unlockFxKey;
        Vector3 unlockFxKeyScale{1.0f};
    };

    // Filled by position in FindGameModeSkinAnimationData, so the member order matters.
    struct SkinAnimationData {
        ShooterSkinType skinType = ShooterSkinType::None;
        Ref<SkeletonData> asset;
        std::string startAnimation;
        std::string loopAnimation;
    };

    void Fields(FieldVisitor& visit) override;

    /// Each logs when the kind has no row.
    const MapPointIconData* FindMapPointIconData(MapPointType type) const;
    Ref<Sprite> FindMapPointActiveIcon(MapPointType type) const;
    Ref<Sprite> FindMapPointDisableIcon(MapPointType type) const;
    Ref<Sprite> FindMapPointLockedIcon(MapPointType type) const;
    Ref<Sprite> FindMapPointShadowIcon(MapPointType type) const;
    std::string FindMapPointFxKey(MapPointType type) const;
    std::string FindMapPointActiveFxKey(MapPointType type) const;
    std::string FindUnlockFxKey(MapPointType type) const;
    Vector3 FindUnlockFxKeyScale(MapPointType type) const;

    const CurrencySkinsIconData* FindCurrencyIconData(CurrencyType currencyType) const;
    Ref<Sprite> FindCurrencyIcon(CurrencyType currencyType) const;

    SkinAnimationData FindGameModeSkinAnimationData(GameMode mode) const;
    Ref<Sprite> FindGameModeSprite(GameMode mode) const;
    Ref<Sprite> FindGameModeSmallSprite(GameMode mode) const;
    Ref<Sprite> FindGameModeRewardSprite(GameMode mode) const;
    std::string FindUiMenuText(GameMode mode) const;
    std::string FindMenuIdleFx(GameMode mode) const;
    std::string FindPopupIdleFxKey(GameMode mode) const;
    std::vector<EventFxData> FindPopupEventFxData(GameMode mode) const;

    /// Logs `log` when the condition holds.
    static void AssertLog(bool assertCondition, std::string_view log);

    std::vector<GameModeSprite> gameModeSprites;
    std::vector<MapPointIconData> mapPointIcons;
    std::vector<CurrencySkinsIconData> lapsCurrencyIconData;
    // The point's forestPosition flag picks between this colour and the next.
    Color mapPointShadowForestColor = Color::White();
    Color mapPointShadowCanyonColor = Color::White();
    FactorAnimation materialBlendAnimation;
    // Its begin value is the text colour of the current point, its end value that of passed ones.
    ColorAnimation materialTextAnimation;
    // Points work on a copy, since they change the delay between the two halves of the bounce.
    VectorAnimation activePointBounceAnimation;
    /// One record, rewritten at each use.
    VectorAnimation finishLineMoveAnimation;
    // The wait between starting the locked-to-active blend and the bounce.
    float playUnlockedAnimationDelay = 0.0f;
    VectorAnimation swipeAllMapAnimation;
    VectorAnimation swipePointsAnimation;
    float rewardPopupTimeout = 0.0f;

    Ref<SkeletonData> asset;
    std::string noriShotBone;
    std::string noriShotEvent;
    Ref<SceneObject> noriProjectileTemplate;
    std::vector<Vector2> noriProjectileShotDirections;
    /// Canvas units a second.
    float noriProjectileSpeed = 3000.0f;
    VectorAnimation noriProjectileShotAnimation;

private:
    const GameModeSprite* FindMode(GameMode mode, std::string_view log) const;
    Ref<Sprite> FindModeSprite(GameMode mode, Ref<Sprite> GameModeSprite::*field) const;
};

}  // namespace Inkvale
