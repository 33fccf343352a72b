/*
 * Converts an authored level into the JSON of its header, body and solution. Members are taken out
 * of the authored object as they are read, so what remains has a meaning: in a level object it is
 * the object's own data, in the level itself it is an unknown field. The header is read first,
 * because its number of stages shapes each object. Links name objects in the authored text and
 * become positions in the finished list.
 */
#include "bake/levels/LevelFile.h"

#include "core/enums/ShooterColorType.h"
#include "core/settings/GameModesInfo.h"
#include "levels/data/LevelBodyData.h"
#include "levels/data/LevelHeader.h"
#include "levels/data/LevelSolution.h"

namespace Inkvale {
namespace {

constexpr int DefaultBossStages = 3;
constexpr float InkPerSolutionUnit = 1.3f;
constexpr float InkWithoutSolution = 1000;

/// Runs `work`, and puts the place before the reason of what it throws.
void At(std::string_view place, auto work) {
    try {
        work();
    } catch (const std::runtime_error& error) {
        throw ContentError(fmt::format("{}: {}", place, error.what()));
    }
}

/// Moves a member, if it is there, into `value`.
template <class T>
void Take(Json& json, std::string_view name, T& value) {
    if (json.Find(name) != nullptr) At(name, [&] { ReadJson(value, json.Take(name), ReadOptions::Content()); });
}

template <class T>
T TakeOr(Json& json, std::string_view name, T value) {
    // The value passed in is the default, and stays when the member is missing.
    Take(json, name, value);
    return value;
}

// Takes out both members, so that neither ends up among the object's own fields.
Vector3 TakeRotation(Json& object) {
    const auto facing = TakeOr<std::string>(object, "facing", "right");
    if (facing != "left" && facing != "right") throw ContentError("facing: expected \"left\" or \"right\"");
    // A half turn about y mirrors the turn about z.
    const float degrees = TakeOr(object, "rotation", 0.0f);
    return facing == "left" ? Vector3(0, 180, -degrees) : Vector3(0, 0, degrees);
}

// Turns "points" or "box" into the outline a wall keeps among its own fields; a box wins over
// points. A box of 4 by 2 gives (-2, 1), (2, 1), (2, -1), (-2, -1), which runs clockwise. An
// object with neither is left alone.
void ExpandOutline(Json& object) {
    auto points = TakeOr<std::vector<Vector2>>(object, "points", {});
    if (object.Find("box") != nullptr) {
        const Vector2 half = TakeOr(object, "box", Vector2()) / 2.0f;
        points = {{-half.x, half.y}, half, {half.x, -half.y}, -half};
    }
    if (points.empty()) return;

    float area = 0;
    Json outline = Json::MakeArray();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Sums to twice the signed area, which is negative for a clockwise outline: -16 for a box
        // of 4 by 2.
        area += Cross(points[i], points[(i + 1) % points.size()]);
        outline.Push(Json::MakeObject({{"pointIndex", i}, {"pointPosition", ToJson(Vector3(points[i], 0))}}));
    }
    // Points on one line enclose no area and are refused as well. An open outline has no inside,
    // so its direction is free; the member itself stays among the own fields.
    if (area >= 0 && object.Find("isOpedEnded") == nullptr) throw ContentError("a wall's points must run clockwise");
    object["monolithPointsData"] = std::move(outline);
}

/// What a record and a stage have in common. The members that are left over are the object's own fields.
void ReadPlacement(Json object, auto& placement) {
    Take(object, "at", placement.position);
    placement.rotation = TakeRotation(object);
    Take(object, "move", placement.moveSettings);
    Take(object, "joints", placement.jointsPoints);
    Take(object, "isLinkedObjectsPart", placement.isLinkedObjectsPart);
    // Must come before the rest is dumped, since it adds the finished outline to it.
    ExpandOutline(object);
    if (!object.AsObject().empty()) placement.additionalInfo = object.Dump();
}

// Changes add up: what one stage sets holds for later stages until another replaces it. With three
// stages and changes only for the first two, the third equals the second. A change replaces a
// whole member and does not merge into it.
std::vector<StageLevelObjectData> ReadStages(Json object, const std::vector<Json>& changes, int count, int fallsAt) {
    if (std::ssize(changes) > count) throw ContentError(fmt::format("stages: the level has {}", count));
    std::vector<StageLevelObjectData> stages(count);
    for (int i = 0; i < count; ++i) {
        if (i < std::ssize(changes)) {
            for (const auto& [name, value] : changes[i].AsObject()) object[name] = value;
        }
        // A copy, because reading takes members out, and later stages still need them.
        Json placement = object;
        Take(placement, "comeVelocity", stages[i].comeVelocity);
        ReadPlacement(std::move(placement), stages[i]);
        // With three stages and a fallsAt of 1, the second and third stages fall. The default is
        // the number of stages, so none does.
        stages[i].isFreeFall = i >= fallsAt;
    }
    return stages;
}

// An object may be given by its catalogue name or by its number.
int FindTemplate(const Json& kind, const LevelFile::Catalogue& catalogue) {
    for (const auto& [name, index] : catalogue) {
        if (kind == name || kind == index) return index;
    }
    throw ContentError(fmt::format("the catalogue has no object {}", kind.Dump()));
}

LevelObjectData ReadObject(Json object, const LevelFile::Catalogue& catalogue, int stagesCount) {
    LevelObjectData record;
    record.index = FindTemplate(object.Take("object"), catalogue);
    // Both are read from the authored list in ReadBody and PositionOf; they are dropped here so
    // that they do not count as the object's own fields.
    object.Take("name");
    object.Take("links");
    record.colorsInfo =
        Json::MakeObject({{"colorType", ToJson(TakeOr(object, "color", ShooterColorType::Red))}}).Dump();
    Take(object, "shouldPlayEffectsOnPush", record.shouldPlayEffectsOnPush);
    Take(object, "bonus", record.bonusData);
    Take(object, "joinsAt", record.createdStageIndex);
    // Stages count from 0. Without stages the limit stays at 0 rather than falling to -1.
    if (record.createdStageIndex > std::max(stagesCount - 1, 0)) throw ContentError("joinsAt: there is no such stage");

    // This and the stage changes must be taken before the object is copied for its stages, or they
    // would end up in each stage's own fields.
    const int fallsAt = TakeOr(object, "fallsAt", stagesCount);
    const auto changes = TakeOr<std::vector<Json>>(object, "stages", {});
    record.stageData = ReadStages(object, changes, stagesCount, fallsAt);
    // Belongs to stages alone, which have read it from their copies by now. The record keeps the
    // placement from before any stage's changes.
    object.Take("comeVelocity");
    ReadPlacement(std::move(object), record);
    return record;
}

// Holds the name by reference, so the name must outlive the returned predicate.
auto IsNamed(const Json& name) {
    return [&name](const Json& object) { return object.Find("name") != nullptr && object.At("name") == name; };
}

// A name has to fit exactly one object; with none or several, a link or removal would be a guess.
int PositionOf(const Json& name, const std::vector<Json>& objects) {
    const auto count = std::ranges::count_if(objects, IsNamed(name));
    if (count != 1) throw ContentError(fmt::format("{} objects are named {}", count, name.Dump()));
    return static_cast<int>(std::ranges::find_if(objects, IsNamed(name)) - objects.begin());
}

std::vector<Json> TakeObjects(Json& level) {
    auto objects = TakeOr<std::vector<Json>>(level, "objects", {});
    // Removal is finished before links are resolved, so that positions count in the list that
    // remains.
    for (const Json& name : TakeOr<std::vector<Json>>(level, "without", {})) {
        At("without", [&] { objects.erase(objects.begin() + PositionOf(name, objects)); });
    }
    const Json background = Json::MakeObject({{"object", "Background"}});
    const auto isBackground = [&](const Json& object) {
        return object.Find("object") &&
               (object.At("object") == "Background" || object.At("object") == "MenuBackground");
    };
    // Goes to the end, so the authored objects keep their places.
    if (std::ranges::none_of(objects, isBackground)) objects.push_back(background);
    return objects;
}

LevelBodyData ReadBody(const std::vector<Json>& objects, const LevelFile::Catalogue& catalogue, int stagesCount) {
    LevelBodyData body;
    for (int position = 0; position < std::ssize(objects); ++position) {
        At(fmt::format("objects[{}]", position), [&] {
            body.levelObjectsData.push_back(ReadObject(objects[position], catalogue, stagesCount));
            const Json* links = objects[position].Find("links");
            // Leaves just this object's lambda; the loop goes on with the next one.
            if (links == nullptr) return;
            // One record is added for each object in the same order, so the position also holds in
            // the body's list.
            Linker::Link link{.mainObject = position};
            // Looked up in the authored list rather than the body, so an object can link to one
            // that stands after it.
            for (const Json& name : links->AsArray()) link.linkedObjects.push_back(PositionOf(name, objects));
            // A new stroke links rebuilt objects in the order in which they stand, so that must be the linked order:
            // a rope takes its first object for its load and the second for its hook.
            if (!std::ranges::is_sorted(link.linkedObjects))
                throw ContentError("links: name the objects in the order in which they stand in the level");
            body.linkerData.links.push_back(std::move(link));
        });
    }
    return body;
}

LevelHeader TakeHeader(Json& level) {
    LevelHeader header;
    header.mode = TakeOr(level, "mode", GameMode::Draw);
    header.weaponType = GameModesInfo::TryConvertModeToWeapon(header.mode).value_or(WeaponType::None);
    Take(level, "type", header.levelType);
    // Here "ammo" is a single number. "stages" is left untaken, so Convert reports it as an
    // unknown field on a level that is no boss.
    if (header.levelType != LevelType::Boss) {
        Take(level, "ammo", header.projectilesCount);
        return header;
    }
    header.stagesCount = TakeOr(level, "stages", DefaultBossStages);
    if (header.stagesCount < 1) throw ContentError("stages: a boss has at least one");
    // A boss has a list with one number for each stage, all zeros when it is missing.
    header.stageProjectilesCount = TakeOr(level, "ammo", std::vector<int>(header.stagesCount));
    if (std::ssize(header.stageProjectilesCount) != header.stagesCount)
        throw ContentError("ammo: expected one number for each stage");
    // The level's own count repeats that of the first stage.
    header.projectilesCount = header.stageProjectilesCount.front();
    return header;
}

}  // namespace

LevelFile LevelFile::Convert(const std::string& title, Json authored, const Catalogue& catalogue, bool isDisabled) {
    LevelHeader header = TakeHeader(authored);
    header.title = title;
    header.isDisabled = isDisabled;

    LevelSolution solution;
    Take(authored, "solution", solution.steps);
    LevelBodyData body = ReadBody(TakeObjects(authored), catalogue, header.stagesCount);
    const float drawn = solution.DrawnLength();
    // Authored ink comes first. Otherwise a solution of length 10.5 gives 13.65, rounded up to 14,
    // and a level with nothing drawn gets the fixed amount.
    body.pathDistance = TakeOr(authored, "ink", drawn > 0 ? std::ceil(drawn * InkPerSolutionUnit) : InkWithoutSolution);

    // By now each known member has been taken, so a leftover is a misspelt or misplaced one. The
    // first is named.
    if (!authored.AsObject().empty())
        throw ContentError(fmt::format("unknown field \"{}\"", authored.AsObject().front().name));
    return {ToJson(header), Json::MakeObject({{"data", ToJson(body)}}), ToJson(solution)};
}

}  // namespace Inkvale
