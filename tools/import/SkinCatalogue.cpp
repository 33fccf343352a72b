/*
 * Describes each skin catalogue and how a row of its tab becomes settings. ContentImport empties a
 * catalogue's tables, then calls its addRow for each row whose first cell names a known skin, and
 * the functions here append the entries. Cells are addressed by fixed numbers, counted from zero,
 * so a column that is moved or inserted in the sheet must be followed here. A cell that is
 * missing, or that names no member of its enumeration, throws and ends the import.
 */
#include "import/SkinCatalogue.h"

#include "core/skins/PetSkinType.h"
#include "core/skins/WeaponSkinSettings.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/data/SkeletonData.h"
#include "shooting/skins/ShooterSkinsSettings.h"

namespace Inkvale {

namespace {

using ColorCells = std::initializer_list<std::pair<const char*, std::size_t>>;

/// Null for a name that matches nothing.
template <class T = Sprite>
Json AssetIn(std::string_view folder, const std::string& name) {
    const std::string path = fmt::format("{}/{}", folder, name);
    // Answers the path, not the asset: "pets" and "wolf" give "pets/wolf" if that can be found. A
    // misspelt name therefore does not stop the import but leaves a null in the settings.
    return !name.empty() && Assets::Find<T>(path) ? Json(path) : Json();
}

// Makes one entry for each colour key. Several keys may share a cell, which is how a fallback such
// as "None" repeats a colour's name.
Json SkinNames(const SheetRow& row, ColorCells cells) {
    Json names;
    for (const auto& [color, cell] : cells)
        names.Push(Json::MakeObject({{"key", color}, {"skinName", row.Cell(cell)}}));
    return names;
}

// "None" and "Red" both read cell 4, so a row with "a" in cell 4 and "b" in cell 5 gives "a" for
// None and Red and "b" for Blue.
void AddShooterSkin(Json& settings, const SheetRow& row) {
    constexpr std::string_view Icons = "ui/outfits";
    // The inner "skinsData" is the skin's list of names by colour, not the table of the same name
    // that it is pushed to.
    settings["skinsData"].Push(Json::MakeObject(
        {{"type", row.Cell(0)},
         {"skeletonType", row.Member<SkinSkeletonType>(1)},
         {"genderType", row.Member<LevelTargetGenderType>(3)},
         {"skinsData", SkinNames(row, {{"None", 4}, {"Red", 4}, {"Blue", 5}, {"Green", 6}, {"Default", 7}})}}));
    settings["visualInfo"].Push(
        Json::MakeObject({{"type", row.Cell(0)},
                          {"uiSprite", AssetIn(Icons, row.Cell(2))},
                          {"uiOutlineSprite", AssetIn("ui/outfits/outlined", row.Cell(8))},
                          {"uiOutlineDisabledSprite", AssetIn("ui/outfits/disabled", row.Cell(9))}}));
}

// A skin that appears again replaces its earlier entry in "data" where that stands, while
// "visualInfo" gets an entry for each row. Rows A, B, A leave the second A and then B in "data".
void AddWeaponSkin(Json& settings, const SheetRow& row) {
    constexpr std::string_view Icons = "ui/weapons";
    const Json skin = row.Cell(0);
    Json::Array& data = settings["data"].AsArray();
    // In the assignment below the right side is evaluated first, so a bad cell throws before
    // emplace_back can add an empty entry.
    const auto earlier = std::ranges::find_if(data, [&](const Json& other) { return other.At("skinType") == skin; });
    (earlier != data.end() ? *earlier : data.emplace_back()) =
        Json::MakeObject({{"skinType", skin},
                          {"weaponType", row.Member<WeaponType>(8)},
                          {"aimingType", row.Member<ShooterAimingType>(9)},
                          {"weaponAnimationType", row.Member<WeaponAnimationType>(10)}});
    settings["visualInfo"].Push(Json::MakeObject({{"type", skin},
                                                  {"uiSprite", AssetIn(Icons, row.Cell(12))},
                                                  {"uiOutlineSprite", AssetIn(Icons, row.Cell(21))},
                                                  {"uiOutlineDisabledSprite", AssetIn(Icons, row.Cell(22))},
                                                  {"uiResultSprite", AssetIn(Icons, row.Cell(23))}}));
}

// Reads cells 0 to 28, so each row needs at least 29 cells, even if some are empty.
void AddPetSkin(Json& settings, const SheetRow& row) {
    constexpr std::string_view Icons = "pets";
    Json effects;
    // Each effect has a block of four cells, and the offset picks the colour within it. Blue, at
    // 1, reads cells 8, 12, 16, 20 and 24; None and Default share offset 3 and read 10, 14, 18, 22
    // and 26. A new colour would shift the start of each later block.
    for (const auto& [color, offset] : ColorCells{{"Red", 0}, {"Blue", 1}, {"Green", 2}, {"None", 3}, {"Default", 3}}) {
        effects.Push(Json::MakeObject({{"key", color},
                                       {"appearanceFxKey", row.Cell(7 + offset)},
                                       {"disappearFxKey", row.Cell(11 + offset)},
                                       {"trailFxKey", row.Cell(15 + offset)},
                                       {"idleFxKey", row.Cell(19 + offset)},
                                       {"inceptionFxKey", row.Cell(23 + offset)}}));
    }
    // The names are ordered unlike the shooters': None and Default share cell 5, and Red has cell
    // 2 to itself. The asset is looked up as a skeleton, so a sprite of that name would not do.
    settings["skinsData"].Push(Json::MakeObject(
        {{"type", row.Cell(0)},
         {"asset", AssetIn<SkeletonData>("rigs/pets", row.Cell(6))},
         {"skinsData", SkinNames(row, {{"None", 5}, {"Red", 2}, {"Blue", 3}, {"Green", 4}, {"Default", 5}})},
         {"fxData", effects}}));
    // The third sprite's key is "uiDisabledSprite" here, where the other catalogues write
    // "uiOutlineDisabledSprite".
    settings["visualInfo"].Push(Json::MakeObject({{"type", row.Cell(0)},
                                                  {"uiSprite", AssetIn(Icons, row.Cell(1))},
                                                  {"uiOutlineSprite", AssetIn(Icons, row.Cell(27))},
                                                  {"uiDisabledSprite", AssetIn(Icons, row.Cell(28))}}));
}

// None, Default and Red share the projectile in cell 1. The sprites are looked up, so an unknown
// one becomes null, but the trail and effect keys are copied as they stand and a misspelt one goes
// unnoticed here.
void AddPetWeapon(Json& settings, const SheetRow& row) {
    Json projectiles;
    for (const auto& [color, cell] : ColorCells{{"None", 1}, {"Default", 1}, {"Red", 1}, {"Blue", 2}, {"Green", 3}}) {
        projectiles.Push(
            Json::MakeObject({{"key", color}, {"projectileSprite", AssetIn("projectiles/shots", row.Cell(cell))}}));
    }
    settings["data"].Push(Json::MakeObject({{"key", row.Cell(0)},
                                            {"trailName", row.Cell(4)},
                                            {"projectileTrailName", row.Cell(5)},
                                            {"petAttackFxKey", row.Cell(6)},
                                            {"projectileDestroyFxKey", row.Cell(7)},
                                            {"projectilesData", projectiles},
                                            {"petInvokeFxKey", row.Cell(8)}}));
}

}  // namespace

// The array is built on the first call and lives until the program ends, so a ContentImport can
// keep a reference to an entry. For a new catalogue, tables must list every table that addRow
// pushes to, or a repeated import would append to old entries. The format is only read at run time
// and is given one argument, the skin's name. The pet weapons have no enumeration file because
// they share PetSkinType with the pets' catalogue, which names it; RefreshFromMenuItem refuses
// them.
std::span<const SkinCatalogue> SkinCatalogue::All() {
    static const SkinCatalogue catalogues[] = {
        {.name = "ShooterSkinsSettings",
         .tabId = 1566311688,
         .skins = DescribeEnum(ShooterSkinType{}),
         .enumerationFile = "src/gameflow/shop/skins/shooterskin/ShooterSkinType.h",
         .importExtendsEnumeration = true,
         .unknownSkinFormat =
             "<color=red>Parse error. Can't find shooter skin type {}Are you forget to add skin type? </color>",
         .tables = {"skinsData", "visualInfo"},
         .addRow = AddShooterSkin},
        {.name = "WeaponSkinSettings",
         .tabId = 1019019582,
         .skins = DescribeEnum(WeaponSkinType{}),
         .enumerationFile = "src/gameflow/shop/skins/weaponskin/WeaponSkinType.h",
         .unknownSkinFormat =
             "<color=red>Parse error. Can't find weaponskin type {}Are you forget to add skin type? </color>",
         .tables = {"data", "visualInfo"},
         .addRow = AddWeaponSkin},
        {.name = "PetSkinsSettings",
         .tabId = 977083876,
         .skins = DescribeEnum(PetSkinType{}),
         .enumerationFile = "src/gameflow/shop/skins/pet/PetSkinType.h",
         .importExtendsEnumeration = true,
         .unknownSkinFormat =
             "<color=red>Parse error. Can't find PetSkinType {}Are you forget to add skin type? </color>",
         .tables = {"skinsData", "visualInfo"},
         .addRow = AddPetSkin},
        {.name = "PetWeaponSkinSettings",
         .tabId = 1066498935,
         .headerLines = 2,
         .skins = DescribeEnum(PetSkinType{}),
         .unknownSkinFormat = "<color=red>Parse error. Can't find weapon skin type {} </color>",
         .tables = {"data"},
         .addRow = AddPetWeapon},
    };
    return catalogues;
}

}  // namespace Inkvale
