/*
 * Gives scripts the means to list, start, solve and aim at levels, and to see the current one in
 * the driver's state. The commands share one LevelWatcher and one LevelSolver; starting a level
 * first waits for the game to rest, then swaps the level between frames and waits for play. The
 * describing functions only read the game's objects and place each thing by its position.
 */
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/skins/ShooterSkinType.h"
#include "core/skins/WeaponSkinType.h"
#include "drive/Driver.h"
#include "drive/LevelSolver.h"
#include "drive/LevelWatcher.h"
#include "drive/commands/Commands.h"
#include "engine/base/Fields.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/events/EventSystem.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelProjectileController.h"
#include "levels/controllers/LevelTargetController.h"
#include "levels/data/LevelHeader.h"
#include "levels/repository/IHeaderLoader.h"
#include "levels/repository/LevelsContainer.h"
#include "pets/actor/Pet.h"
#include "pets/actor/PetSkinLink.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsInvokeController.h"
#include "presentation/screens/UiScreenManager.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/shooter/Shooter.h"
#include "shooting/skins/ProjectileSkinsSettings.h"
#include "shooting/skins/ShooterSkinsSettings.h"

namespace Inkvale {
namespace {

template <DescribedEnum T>
T Parse(const std::string& name) {
    // The error names the enum through a default value of T, so a wrong word tells which kind was
    // expected.
    if (const std::optional<T> value = ParseEnum<T>(name)) return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is no {}", name, DescribeEnum(T{}).Name()));
}

Json Placed(Json json, Vector2 position) {
    json["x"] = position.x;
    json["y"] = position.y;
    return json;
}

/// Of the skins that a name gives for each member of T, the largest that the body wears whole; "None" for none.
/// None itself is not asked for: it names no skin, and the settings would log the question.
template <DescribedEnum T>
std::string WornOf(SkeletonAnimation& body, const std::function<std::string(T)>& skinName) {
    const SkinPointer worn = body.GetSkeleton() ? body.GetSkeleton()->GetSkin() : nullptr;
    // T{} stands for no skin: it is the answer if nothing fits, and the loop passes over it.
    T best{};
    int bestCount = 0;
    for (const T type : EnumValues<T>()) {
        if (type == T{}) continue;
        const SkinPointer skin = body.skeletonData ? body.skeletonData->FindSkin(skinName(type)) : nullptr;
        // Of two included skins with 2 and 5 attachments the one with 5 wins, while one with 7
        // that is worn only in part fails Includes. On equal counts the earlier enum value stays,
        // and a skin without attachments never wins, as bestCount starts at 0.
        if (worn && skin && skin->AttachmentCount() > bestCount && worn->Includes(*skin)) {
            best = type;
            bestCount = skin->AttachmentCount();
        }
    }
    return EnumName(best);
}

/// What each shooter wears, read from its body rather than from the player's choice.
Json DescribeShooters(const std::vector<Ref<Shooter>>& shooters) {
    const IngameData::SettingsGroup& settings = IngameData::Settings();
    Json described = Json::MakeArray();
    for (const Shooter* shooter : shooters) {
        SkeletonAnimation* body = shooter ? shooter->GetSkeletonAnimation() : nullptr;
        // Shooters without a body are left out, so the list can be shorter than the level's own
        // and its places need not match.
        if (body == nullptr) continue;
        const ShooterColorType color = shooter->ColorType();
        const std::string outfit = WornOf<ShooterSkinType>(
            *body, [&](ShooterSkinType type) { return settings.shooterSkinsSettings->GetAssetSkin(type, color); });
        const std::string weapon = WornOf<WeaponSkinType>(
            *body, [&](WeaponSkinType type) { return settings.projectileSkinsSettings->GetAssetSkin(type, color); });
        described.Push(Placed(Json::MakeObject({{"outfit", outfit}, {"weapon", weapon}}), shooter->CenterPosition()));
    }
    return described;
}

Json DescribeLevel() {
    // The state is tested first, so that the services are not asked while there is no level.
    // Without a level or its context the answer is an empty Json instead of an object.
    if (LevelWatcher::CurrentState() == LevelState::None || !GameServices::Instance()->LevelEnvironment()->Context())
        return {};
    const Level& level = *LevelsManager::Instance()->GetLevel();
    const ILevelControllerService& controllers = *GameServices::Instance()->LevelControllerService();

    Json targets = Json::MakeArray();
    for (const LevelTarget* target : controllers.Target()->GetTargets()) {
        // The color is read only once its data is loaded; until then the target is listed with
        // None.
        const ShooterColorType color = target->IsColorsDataLoaded() ? target->ColorType() : ShooterColorType::None;
        targets.Push(
            Placed(Json::MakeObject(
                       {{"type", EnumName(target->Type())}, {"color", EnumName(color)}, {"hit", target->IsHitted()}}),
                   target->FocusPostion()));
    }
    Json projectiles = Json::MakeArray();
    for (const Projectile* projectile : controllers.Projectile()->ActiveProjectiles()) {
        if (projectile != nullptr) projectiles.Push(Placed({}, projectile->transform->Position()));
    }
    Json pets = Json::MakeArray();
    for (const Pet* pet : GameServices::Instance()->PetsService()->InvokeController()->CreatedPetsOnLevel()) {
        // A pet without a current skin link has no position to give and is left out.
        if (pet && pet->CurrentSkinLink()) pets.Push(Placed({}, pet->CurrentSkinLink()->CurrentPosition()));
    }
    const std::vector<Ref<Shooter>>& shooters = controllers.Target()->GetShooters();
    // "ammo" is the count of the first shooter alone, or 0 when there is none, since front() needs
    // a list that is not empty.
    return Json::MakeObject({{"title", level.HeaderLoader()->LoadedHeader()->title},
                             {"state", EnumName(level.CurrentState())},
                             {"targets", targets},
                             {"projectiles", projectiles},
                             {"pets", pets},
                             {"shooters", DescribeShooters(shooters)},
                             {"ammo", shooters.empty() ? 0 : shooters.front()->ProjectilesCount()}});
}

Json ListLevels() {
    Json levels = Json::MakeArray();
    for (const GameMode mode : EnumValues<GameMode>()) {
        // Modes that cannot be played and headers that are disabled are left out, so `levels` may
        // list fewer than the container holds.
        if (!GameModeExtension::IsPlayable(mode)) continue;
        for (const LevelHeader* header : LevelsContainer::GetHeaders(mode)) {
            if (header->isDisabled) continue;
            levels.Push(Json::MakeObject(
                {{"mode", EnumName(mode)}, {"title", header->title}, {"type", EnumName(header->levelType)}}));
        }
    }
    return Json::MakeObject({{"levels", levels}});
}

/// No transition or screen is moving, and no finisher is between two of its steps.
bool IsSettled() {
    const LevelState state = LevelWatcher::CurrentState();
    // Without an event system the game does not count as settled, whatever its screens do.
    if (state == LevelState::None || !EventSystem::Current()) return false;
    const std::vector<Ref<AnimatorScreen>>& screens = Ui::UiScreenManager::Instance()->ActiveScreens();
    // Also true when no screen is active.
    if (!std::ranges::all_of(screens, [](const AnimatorScreen* screen) { return screen->IsShown(); })) return false;
    // After the end of play the shown screens are not enough: the level counts as settled only
    // when the result screen is active. Other states are settled at this point.
    return state != LevelState::EndPlaying || Ui::UiScreenManager::Instance()->IsScreenActive(ScreenType::Result);
}

void PlayLevel(Driver& driver, GameMode mode, const std::string& title) {
    driver.WaitUntil(IsSettled, "the game did not come to rest");
    // Checked before anything is unloaded, so a wrong title leaves the current level and its
    // screens as they were.
    if (LevelsContainer::GetHeader(mode, title) == nullptr)
        throw std::invalid_argument(fmt::format("{} has no level \"{}\"", mode, title));

    const Ref<LevelsManager> levels = LevelsManager::Instance();
    // Done between frames, where a player's game would do it in one, so it counts as one.
    const auto start = FrameStats::Clock::now();
    // Twice, because closing a result screen opens the menu and loads its backdrop.
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass unloads the backdrop and hides the menu that the first HideAll may have
        // brought up.
        levels->UnloadLevel();
        Ui::UiScreenManager::Instance()->HideAll(true);
    }
    levels->LoadLevelByTitle(mode, title);
    levels->PlayLevel();
    // Covers the whole swap, from the first unloading to PlayLevel, as a single entry in the frame
    // statistics.
    driver.stats.AddFrame(start, driver.Elapsed());
}

// Answers through both parameters: the flag is overwritten, while the starts are added behind
// those already in the list. If touches are not taken, no start is added.
void AddStrokeStarts(bool& takesStrokes, std::vector<Vector2>& starts) {
    takesStrokes = LevelWatcher::TakesTouches();
    if (!takesStrokes) return;
    for (const Shooter* shooter : GameServices::Instance()->LevelControllerService()->Target()->GetShooters()) {
        // A stroke starts on a shooter, so each center is converted from the world to the finger's
        // coordinates.
        starts.push_back(Finger::FromWorld(shooter->CenterPosition()));
    }
}

}  // namespace

void AddLevelCommands(Driver& driver) {
    // The solver is built on this same watcher. The lambdas hold their copies of the pointers,
    // which keeps the pair alive after this function returns and lets the commands work on shared
    // state.
    const auto watcher = Make<LevelWatcher>(driver);
    const auto solver = std::make_shared<LevelSolver>(driver, *watcher);
    driver.OnState.Add(&driver, [](Json& state) { state["level"] = DescribeLevel(); });
    driver.OnAskStrokeStarts.Add(AddStrokeStarts);

    driver.Add("levels", [](Words&) { return ListLevels(); });
    driver.Add("level", [&driver, watcher, solver](Words& words) {
        // Read into a variable first: as two arguments of one call, the order of the two Word()
        // calls would be unspecified, and mode and title could change places.
        const auto mode = Parse<GameMode>(words.Word());
        PlayLevel(driver, mode, words.Word());
        solver->WaitForPlay();
        // Comes after the wait for play, so that states passed while the level was loading are
        // dropped along with those of the level before.
        watcher->ForgetPastStates();
        return Json();
    });
    driver.Add("solve", [watcher, solver](Words& words) {
        // `solve` alone passes 0; a number after it is handed on instead.
        solver->Solve(words.AtEnd() ? 0.0f : static_cast<float>(words.Number()));
        return Json();
    });
    driver.Add("aim", [solver](Words& words) {
        if (words.Word() != "straight") throw std::invalid_argument("aim takes \"straight\"");
        // A false result goes into the answer as "won" and is not raised as an error, so a script
        // can test it with `expect`.
        return Json::MakeObject({{"won", solver->AimStraight()}});
    });
    // The name is parsed when the wait runs, so a word that is no LevelState raises only then.
    driver.AddWait("state", [watcher](const std::string& name) { watcher->WaitForState(Parse<LevelState>(name)); });
}

}  // namespace Inkvale
