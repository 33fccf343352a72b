/*
 * Bakes audio in two passes. The first reads the JSON tables and turns their rows into clips, each
 * with an output path, a key and a function that can make the bytes. The second goes through the
 * clips by index and hands key and function to the context, so nothing is rendered while tables
 * are still being read. Errors are tied to the table and row they came from on both passes.
 */
#include "bake/audio/AudioStep.h"

#include <numeric>

#include "bake/BakeContext.h"
#include "bake/audio/AudioTools.h"
#include "bake/audio/MusicRecipe.h"
#include "bake/audio/SoundRenderer.h"
#include "engine/base/Fields.h"

namespace Inkvale {
namespace {

constexpr int SoundQuality = 5;
/// What the encoder changes at a loop's two ends is heard on every round.
constexpr int LoopQuality = 9;
constexpr int MusicQuality = 3;

struct Row {
    std::string source;
    std::string name;
    Json json;
};

struct Clip {
    Row row;
    /// Below the assets folder, without extension.
    std::string path;
    BakeKey key;
    std::function<std::string(const AudioTools&)> encode;
};

// Tools and recipes throw without knowing which row they serve, so the source and name are added
// here.
void AtRow(const Row& row, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        throw BakeError(row.source, row.name, error.what());
    }
}

void ForEachRow(BakeContext& context, std::string_view folder, const std::function<void(const Row&)>& read) {
    for (const std::string& source : context.Sources(folder, ".json")) {
        try {
            const Json table = Json::Parse(context.Read(source));
            for (const auto& [name, json] : table.AsObject()) {
                const Row row{source, name, json};
                // The attempt wraps a single row, while the outer catch deals with a table that
                // can't be parsed as JSON.
                context.Attempt([&] { AtRow(row, [&] { read(row); }); });
            }
        } catch (const JsonError& error) {
            context.Refuse(source, "", error.what());
        }
    }
}

// The sum wraps at 32 bits and depends on nothing but the bytes, so a path has the same seed on
// every run: "ab" gives 97 * 31 + 98 = 3105.
uint32_t SeedOf(std::string_view name) {
    return std::accumulate(name.begin(), name.end(), 0u,
                           [](uint32_t seed, unsigned char letter) { return seed * 31 + letter; });
}

void AddSounds(const Row& row, std::vector<Clip>& clips) {
    auto recipe = FromJson<SoundRecipe>(row.json, ReadOptions::Content());
    // Taking the variants out keeps them from the recipe's dump below, so editing one variant
    // leaves the keys of its siblings as they were.
    auto variants = std::exchange(recipe.variants, {});
    // A row without variants makes one clip under its own name; otherwise the variants' names
    // replace it.
    if (variants.empty()) variants[row.name] = {};
    for (const auto& entry : variants) {
        const std::string path = "sounds/" + entry.first;
        // Captures by value, since the function runs after this loop and its locals are gone.
        const auto encode = [=](const AudioTools& tools) {
            return tools.Encode(RenderSound(recipe, entry.second, SeedOf(path), tools),
                                recipe.loop > 0 ? LoopQuality : SoundQuality);
        };
        // The path belongs in the key because it seeds the sound: equal recipes under two names
        // may differ.
        clips.push_back({row, path, {"sound 4", path, ToJson(recipe).Dump(), ToJson(entry.second).Dump()}, encode});
    }
}

void AddMusic(const BakeContext& context, const Row& row, std::vector<Clip>& clips) {
    const auto recipe = FromJson<MusicRecipe>(row.json, ReadOptions::Content());
    const std::string path = "music/" + row.name;
    const std::string tune = "music/" + recipe.tune + ".abc";
    const auto encode = [recipe, file = context.ContentFolder() / tune](const AudioTools& tools) {
        return tools.Encode(recipe.Render(file, tools), MusicQuality);
    };
    // The tune's text is in the key as well, as the recipe holds just its name and would not show
    // an edit to the notes.
    clips.push_back({row, path, {"music 4", path, ToJson(recipe).Dump(), context.Read(tune)}, encode});
}

}  // namespace

void BakeAudio(BakeContext& context) {
    // Music takes longest, so it starts first.
    std::vector<Clip> clips;
    ForEachRow(context, "music", [&](const Row& row) { AddMusic(context, row, clips); });
    ForEachRow(context, "sounds", [&](const Row& row) { AddSounds(row, clips); });

    context.ForEach(clips.size(), [&](size_t index) {
        const Clip& clip = clips[index];
        AtRow(clip.row, [&] {
            // Compares addresses: the first clip with a path finds itself and is baked, and later
            // ones with that path fail, naming the table of the first.
            const Clip& first = *std::ranges::find(clips, clip.path, &Clip::path);
            if (&first != &clip)
                throw std::runtime_error(fmt::format("{} is also made in {}", clip.path, first.row.source));
            context.Produce(clip.key, [&] {
                return std::vector<BakeOutput>{{clip.path + ".ogg", clip.encode(AudioTools())}};
            });
        });
    });
}

}  // namespace Inkvale
