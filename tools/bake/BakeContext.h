#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "bake/BakeCache.h"
#include "bake/BakeError.h"

namespace Inkvale {

/// A baked file; its path is relative to the assets folder.
struct BakeOutput {
    std::string path;
    std::string bytes;
};

/// What a step works with: the content, the assets folder, the cache and the list of refusals. Paths are relative to
/// their folder, with forward slashes. Everything but `Finish` may be called from several threads.
class BakeContext {
public:
    /// Refuses an assets folder that holds files but was not made by the bake, since `Finish` would empty it.
    BakeContext(std::filesystem::path content, std::filesystem::path assets, std::filesystem::path cacheFolder);

    const std::filesystem::path& ContentFolder() const { return content; }
    const std::filesystem::path& AssetsFolder() const { return assets; }
    const BakeCache& Cache() const { return cache; }

    /// The content files at any depth under the folder ("" for all) that end in the suffix, sorted.
    std::vector<std::string> Sources(std::string_view folder, std::string_view suffix) const;
    std::string Read(std::string_view source) const;

    /// For outputs that are cheap to make. An unchanged file is left untouched.
    void Write(const std::string& output, std::string_view bytes);

    /// For slow work: `make` runs only when neither the assets nor the cache hold its result. The key must cover the
    /// outputs' paths too.
    void Produce(const BakeKey& key, const std::function<std::vector<BakeOutput>()>& make);

    /// Runs the job for 0 to count - 1 on all cores. What a job throws becomes a refusal, and the others go on.
    void ForEach(size_t count, const std::function<void(size_t)>& job);

    /// Runs the work and turns what it throws into a refusal.
    bool Attempt(const std::function<void()>& work);

    void Refuse(std::string_view file, std::string_view place, std::string_view reason);
    std::set<std::string> Refusals() const;

    /// Deletes the assets that this run has not written or produced.
    void RemoveStaleOutputs();

    /// Notes what is up to date for the next run.
    void Finish();

private:
    using Products = std::map<std::string, std::vector<std::string>>;

    void Claim(const std::string& output);
    bool IsInPlace(const BakeKey& key) const;

    std::filesystem::path content;
    std::filesystem::path assets;
    BakeCache cache;
    Products earlierProducts;

    mutable std::mutex mutex;
    Products products;
    std::set<std::string> outputs;
    std::set<std::string> refusals;
};

}  // namespace Inkvale
