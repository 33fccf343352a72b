/*
 * Bakes authored levels into stored documents and then checks the result. BakeLevels reads the
 * catalogue once, then resolves each level's chain of bases, converts it and writes a header, a
 * body and a solution. CheckLevels works from the same source list but loads the baked header and
 * body back through Assets, by paths that both derive from the title with StoredPath. Both go
 * through ForEachLevel, which turns an exception into a refusal of that one source and goes on, so
 * one run reports the faults of several levels.
 */
#include "bake/levels/LevelStep.h"

#include "app/RegisterTypes.h"
#include "bake/BakeContext.h"
#include "bake/levels/LevelFile.h"
#include "core/content/ContentStorage.h"
#include "core/level/GameModeExtension.h"
#include "engine/assets/Document.h"
#include "engine/scene/AppLifecycle.h"
#include "levels/data/LevelBody.h"
#include "levels/data/LevelHeader.h"
#include "levels/data/LevelSolution.h"
#include "levels/extensions/LevelTargetTypeExtension.h"
#include "levels/repository/LevelsContainer.h"
#include "targets/LevelTarget.h"

namespace Inkvale {
namespace {

constexpr std::string_view CataloguePath = "settings/core/ContentStorage";
constexpr std::string_view TestFolder = "levels/test/";
constexpr int MaxExtendsDepth = 8;

std::vector<std::string> LevelSources(const BakeContext& context) {
    return context.Sources("levels", ".json");
}

// The folder is dropped, so levels/A.json and levels/test/A.json both have the title A and would
// share their stored paths. File names have to differ across all folders.
std::string TitleOf(const std::string& source) {
    return std::filesystem::path(source).stem().string();
}

std::string StoredPath(std::string_view folder, std::string_view title) {
    return fmt::format("{}/{}/{}", LevelsContainer::ResourcePath, folder, title);
}

Json ReadDocument(const BakeContext& context, std::string_view path) {
    return Json::Parse(context.Read(fmt::format("{}.json", path)));
}

LevelFile::Catalogue ReadCatalogue(const BakeContext& context) {
    LevelFile::Catalogue catalogue;
    const Json storage = ReadDocument(context, CataloguePath);
    for (const Json& item : storage.At("levelObjects").AsArray()) {
        const Json* name = item.Find("name");
        // The name in the catalogue wins. "Link" is looked up only for an item without a name, so
        // only such an item must have one.
        const std::string_view key = name ? name->AsString() : Document::NameOf(item.At("Link").AsString());
        catalogue[std::string(key)] = static_cast<int>(item.At("Index").AsInteger());
    }
    return catalogue;
}

// Resolves the base first, recursively, and lays the level over it, so the level's own values are
// merged last. The depth limit is what ends a circle: a level may stand on a chain of eight bases,
// and an "extends" in the eighth is refused.
Json WithBase(const BakeContext& context, Json level, int depth = 0) {
    const Json base = level.Take("extends");
    if (base.IsNull()) return level;
    if (depth == MaxExtendsDepth) throw ContentError("\"extends\" goes round in a circle");
    Json merged = WithBase(context, ReadDocument(context, base.AsString()), depth + 1);
    // Objects add to those of the base instead of going through Merge: a base with three objects
    // and a level with two give five, the base's first. They have to leave the level before the
    // merge below.
    if (const Json objects = level.Take("objects"); !objects.IsNull()) {
        for (const Json& object : objects.AsArray()) merged["objects"].Push(object);
    }
    Document::Merge(merged, std::move(level));
    return merged;
}

void CheckLevel(const std::string& title, const ContentStorage& storage) {
    const auto& header = Assets::Require<LevelHeader>(StoredPath(LevelsContainer::HeadersFolder, title));
    const auto& body = Assets::Require<LevelBody>(StoredPath(LevelsContainer::BodiesFolder, title));
    bool hasShooter = false;
    bool hasEnemy = false;
    int position = 0;
    for (const LevelObjectData& record : body.data.levelObjectsData) {
        try {
            const Ref<LevelObject> object = storage.LevelObjectTemplate<LevelObject>(record.index);
            // A catalogue entry can exist without a LevelObject behind it; the test must come
            // before CheckData, which needs the object.
            if (!object) throw ContentError("its template is no level object");
            object->CheckData(record);
            if (const Ref<LevelTarget> figure = object.As<LevelTarget>()) {
                hasShooter |= figure->Type() == LevelTargetType::Shooter;
                hasEnemy |= LevelTargetTypeExtension::IsEnemy(figure->Type());
            }
        } catch (const std::runtime_error& error) {
            // Adds the place in the baked list, counted from zero, because the caught message
            // knows nothing of it.
            throw ContentError(fmt::format("objects[{}]: {}", position, error.what()));
        }
        ++position;
    }

    // Disabled levels and those of an unplayable mode stop here. Their objects have been checked
    // by now, but they may lack a shooter, an enemy or ammo.
    if (header.isDisabled || !GameModeExtension::IsPlayable(header.mode)) return;
    if (!hasShooter) throw ContentError("it has no shooter");
    if (!hasEnemy && header.levelType != LevelType::Bonus) throw ContentError("it has no enemy, so it would never end");
    if (GameModeExtension::IsBoltreachLiveOps(header.mode) && header.projectilesCount < 1)
        throw ContentError("it needs \"ammo\"");
}

/// Every template that the catalogue lists must be a level object, also one that no level places yet.
void CheckCatalogue(BakeContext& context) {
    const std::string file = std::string(CataloguePath) + ".json";
    try {
        const auto& storage = Assets::Require<ContentStorage>(CataloguePath);
        for (const ContentStorage::LevelObjectItem& item : storage.LevelObjects()) {
            // A refusal does not end the loop, so several bad entries show up in one run. An
            // exception does end it, and the catch below reports that.
            if (!storage.LevelObjectTemplate<LevelObject>(item.Index))
                context.Refuse(file, "", fmt::format("\"{}\" has no LevelObject on its root", item.name));
        }
    } catch (const std::exception& error) {
        context.Refuse(file, "", error.what());
    }
}

void ForEachLevel(BakeContext& context, const std::function<void(const std::string& source)>& work) {
    for (const std::string& source : LevelSources(context)) {
        try {
            work(source);
        } catch (const std::exception& error) {
            context.Refuse(source, "", error.what());
        }
    }
}

}  // namespace

void BakeLevels(BakeContext& context) {
    // Content without levels needs no catalogue, so this comes before the catalogue is read.
    if (LevelSources(context).empty()) return;
    const LevelFile::Catalogue catalogue = ReadCatalogue(context);
    ForEachLevel(context, [&](const std::string& source) {
        const std::string title = TitleOf(source);
        const LevelFile level = LevelFile::Convert(title, WithBase(context, Json::Parse(context.Read(source))),
                                                   catalogue, source.starts_with(TestFolder));
        // The writes start only after Convert has returned, so a level that fails to parse, merge
        // or convert writes none of its three files.
        context.Write(StoredPath(LevelsContainer::HeadersFolder, title) + ".json", level.header.Dump());
        context.Write(StoredPath(LevelsContainer::BodiesFolder, title) + ".json", level.body.Dump());
        context.Write(LevelSolution::PathOf(title) + ".json", level.solution.Dump());
    });
}

void CheckLevels(BakeContext& context) {
    RegisterTypes();
    Assets::SetRoot(context.AssetsFolder());
    if (!LevelSources(context).empty()) CheckCatalogue(context);
    ForEachLevel(context, [](const std::string& source) {
        CheckLevel(TitleOf(source), Assets::Require<ContentStorage>(CataloguePath));
    });
    AppLifecycle::Reset();
}

}  // namespace Inkvale
