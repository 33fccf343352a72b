#include "sheet/Sheets.h"

#include <iostream>

#include "core/enums/ShooterColorType.h"
#include "core/keys/EffectKeys.h"
#include "core/skeleton/SkeletonUtility.h"
#include "drive/Driver.h"
#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Pixels.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/effects/EffectHandler.h"
#include "foundation/text/StringExtension.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "pets/actor/PetSkinsSettings.h"
#include "presentation/effects/EffectManager.h"
#include "sheet/SheetStudio.h"
#include "shooting/skins/ShooterSkinsSettings.h"

namespace Inkvale::Sheets {
namespace {

constexpr std::array FigureColors = {ShooterColorType::Red, ShooterColorType::Blue, ShooterColorType::Green};

Json Figure(std::string_view rig, std::string_view clip, Vector2 at, float scale = 1) {
    return Json::Parse(fmt::format(
        R"({{"position": [{}, {}], "scale": {}, "SkeletonAnimation": {{"skeletonData": "{}", "startingAnimation": "{}",
             "startingLoop": true, "sortingLayer": "Characters"}}}})",
        at.x, at.y, scale, rig, clip));
}

Ref<EffectManager> StartEffects() {
    const Ref<EffectManager> effects = Instantiate("templates/managers/EffectManager")->GetComponent<EffectManager>();
    effects->Initialize();
    return effects;
}

}  // namespace

void Outfits(const std::filesystem::path& folder) {
    SheetStudio studio(300, 150);
    const auto& settings = Assets::Require<ShooterSkinsSettings>("settings/skins/ShooterSkinsSettings");
    for (const ShooterSkinsSettings::Data& outfit : settings.skinsData) {
        for (std::size_t i = 0; i < FigureColors.size(); ++i) {
            const ShooterColorType color = FigureColors[i];
            const Ref<SceneObject> figure =
                studio.Spawn(Figure("rigs/humanoid", "bow_idle", {(float(i) - 1) * 22 - 5, -15}));
            auto* animation = figure->GetComponent<SkeletonAnimation>().operator->();
            const SkinPointer worn = SkeletonUtility::FindSkin(outfit.FindColorSkin(color), animation);
            const SkinPointer bow =
                SkeletonUtility::FindSkin("bow_" + StringExtension::ToLowerCase(EnumName(color)), animation);
            if (!worn || !bow)
                throw std::runtime_error(fmt::format("The outfit {} has no {} look.", outfit.type, color));
            SkeletonUtility::WearCombinedSkin(*animation, *worn, *bow);
        }
        // Far enough into the breath that the figures do not stand in their setup pose.
        SheetStudio::RunSeconds(0.7);
        // Named as in the rig, since the type names are the catalogue's and not what the outfit is.
        const std::string look = outfit.FindColorSkin(ShooterColorType::Default);
        studio.Shoot(folder / fmt::format("{}.png", look.substr(0, look.rfind('_'))));
    }
}

void Pets(const std::filesystem::path& folder) {
    constexpr std::array Poses = {"idle", "fly", "shoot", "win"};
    SheetStudio studio(360, 120);
    const auto& settings = Assets::Require<PetSkinsSettings>("settings/skins/PetSkinsSettings");
    for (const PetSkinsSettings::Data& pet : settings.skinsData) {
        const float scale = settings.FindTargetLocalScaleLevel(pet.type).x;
        for (std::size_t i = 0; i < Poses.size(); ++i) {
            studio.Spawn(Figure(pet.asset->Path(), Poses[i], {(float(i) - 1.5f) * 20, -3}, scale));
        }
        SheetStudio::RunSeconds(0.2);
        studio.Shoot(folder / fmt::format("{}.png", pet.asset->Name()));
    }
}

void Props(const std::filesystem::path& folder) {
    // Props live only in a level, so this one plays the game itself, in the level that has one of each.
    const std::vector<std::string> options = {"--pref", "main_drw_tutorial=1"};
    Driver driver(DriveOptions::Parse(options));
    driver.Start();
    const auto run = [&driver](const std::string& line) {
        const std::optional<Json> answer = driver.Execute(line);
        if (answer && !answer->At("ok").AsBool()) throw std::runtime_error(fmt::format("{}: {}", line, answer->Dump()));
    };
    const auto shoot = [&run, &folder](std::string_view name) {
        run(fmt::format("shot {}", (folder / name).string()));
        std::cout << name << std::endl;
    };
    const auto each = [](auto act) {
        for (const Ref<LevelObject>& object : LevelsManager::Instance()->GetLevel()->LevelObjects()) {
            if (const Ref<PhysicalLevelObject> prop = object.As<PhysicalLevelObject>()) act(*prop);
        }
    };
    run("level Draw test_objects_props");
    run("wait 1");
    shoot("whole.png");
    // As a blow breaks it, which metal withstands.
    each([](PhysicalLevelObject& prop) { prop.DestroyObject(); });
    run("wait 0.2");
    shoot("broken.png");
    // As a laser burns it, which is the way metal goes.
    run("level Draw test_objects_props");
    run("wait 1");
    each([](PhysicalLevelObject& prop) { prop.StartLaserDestroy(); });
    run("wait 0.6");
    shoot("burnt.png");
    // Spikes stay as they are; they have a level of their own.
    run("level Draw test_objects_spikes");
    run("wait 1");
    shoot("spikes.png");
    driver.Quit();
}

void Effects(const std::filesystem::path& folder) {
    constexpr int FramesPerSecond = 60, Frames = FramesPerSecond * 3 / 2;
    SheetStudio studio(230, 180);
    const Ref<EffectManager> effects = StartEffects();
    for (const std::string_view key : EffectKeys::All()) {
        const Ref<EffectHandler> effect = effects->PlaySystemOnce(key);
        // A trail that emits by the distance covered shows nothing standing still, so it goes round in loops.
        const bool moves = std::ranges::any_of(effect->ParticleSystems(), [](const Ref<ParticleSystem>& system) {
            return system->settings.ratePerUnit > 0;
        });
        // The frame that shows the most of it: a burst once it has spread, a loop once it has filled in.
        Pixels fullest;
        int mostCovered = -1;
        for (int frame = 0; frame < Frames; ++frame) {
            if (moves)
                effect->transform->SetPosition({12 * std::sin(float(frame) / 12), 6 * std::sin(float(frame) / 7), 0});
            SheetStudio::RunSeconds(1.0 / FramesPerSecond);
            // A twentieth of a second apart is close enough, and three times quicker than every frame.
            if (frame % 3 != 2) continue;
            Pixels picture = studio.Capture();
            if (const int covered = SheetStudio::Coverage(picture); covered > mostCovered) {
                mostCovered = covered;
                fullest = std::move(picture);
            }
        }
        studio.Keep(fullest, folder / fmt::format("{}.png", key));
        effects->ReturnHandlerToPool(effect);
    }
}

bool Draw(std::string_view name, const std::filesystem::path& folder) {
    if (name == "outfits")
        Outfits(folder);
    else if (name == "pets")
        Pets(folder);
    else if (name == "props")
        Props(folder);
    else if (name == "effects")
        Effects(folder);
    else
        return false;
    return true;
}

}  // namespace Inkvale::Sheets
