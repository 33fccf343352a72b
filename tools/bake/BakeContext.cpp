#include "bake/BakeContext.h"

#include <atomic>
#include <sstream>
#include <thread>

#include "bake/BakeFiles.h"
#include "engine/base/FileBytes.h"

namespace Inkvale {
namespace fs = std::filesystem;
namespace {

constexpr const char* ManifestName = ".manifest";

std::string Pack(const std::vector<BakeOutput>& outputs) {
    std::string packed;
    for (const BakeOutput& output : outputs) {
        packed += fmt::format("{} {}\n", output.bytes.size(), output.path);
        packed += output.bytes;
    }
    return packed;
}

std::vector<BakeOutput> Unpack(const std::string& packed) {
    std::vector<BakeOutput> outputs;
    std::istringstream stream(packed);
    for (size_t size = 0; stream >> size;) {
        BakeOutput& output = outputs.emplace_back();
        std::getline(stream.ignore(), output.path);
        output.bytes.resize(size);
        stream.read(output.bytes.data(), std::ssize(output.bytes));
    }
    return outputs;
}

std::vector<std::string> FilesUnder(const fs::path& root, std::string_view folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(root / folder)) return files;
    const size_t rootLength = (root / "").generic_string().size();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().generic_string().substr(rootLength));
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace

BakeContext::BakeContext(fs::path content, fs::path assets, fs::path cacheFolder)
    : content(std::move(content)), assets(std::move(assets)), cache(std::move(cacheFolder)) {
    const std::optional<std::string> manifest = ReadFileBytes(this->assets / ManifestName);
    if (!manifest && !FilesUnder(this->assets, "").empty()) {
        throw BakeError(this->assets.string(), "", "the folder holds files that were not baked");
    }
    std::istringstream lines(manifest.value_or(""));
    for (std::string key, output; lines >> key && std::getline(lines.ignore(), output);) {
        earlierProducts[key].push_back(output);
    }
    // A run that is interrupted must not leave a manifest that vouches for files it has since overwritten.
    BakeFiles::Write(this->assets / ManifestName, "");
}

std::vector<std::string> BakeContext::Sources(std::string_view folder, std::string_view suffix) const {
    std::vector<std::string> files = FilesUnder(content, folder);
    std::erase_if(files, [&](const std::string& file) { return !file.ends_with(suffix); });
    return files;
}

std::string BakeContext::Read(std::string_view source) const {
    std::optional<std::string> bytes = ReadFileBytes(content / source);
    if (!bytes) throw BakeError(source, "", "cannot be read");
    return std::move(*bytes);
}

void BakeContext::Write(const std::string& output, std::string_view bytes) {
    Claim(output);
    if (ReadFileBytes(assets / output) != bytes) BakeFiles::Write(assets / output, bytes);
}

void BakeContext::Produce(const BakeKey& key, const std::function<std::vector<BakeOutput>()>& make) {
    std::vector<std::string> paths;
    if (IsInPlace(key)) {
        paths = earlierProducts.at(key.Text());
        for (const std::string& path : paths) Claim(path);
    } else {
        for (const BakeOutput& output : Unpack(cache.Get(key, [&] { return Pack(make()); }))) {
            Write(output.path, output.bytes);
            paths.push_back(output.path);
        }
    }
    const std::scoped_lock lock(mutex);
    products[key.Text()] = std::move(paths);
}

bool BakeContext::IsInPlace(const BakeKey& key) const {
    const auto found = earlierProducts.find(key.Text());
    return found != earlierProducts.end() &&
           std::ranges::all_of(found->second, [&](const std::string& path) { return fs::exists(assets / path); });
}

void BakeContext::Claim(const std::string& output) {
    const std::scoped_lock lock(mutex);
    if (!outputs.insert(output).second) throw BakeError(output, "", "two sources make this asset");
}

void BakeContext::ForEach(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < count; index = next++) Attempt([&] { job(index); });
    };
    std::vector<std::jthread> workers;
    while (workers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency())) {
        workers.emplace_back(work);
    }
    work();
}

bool BakeContext::Attempt(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        const std::scoped_lock lock(mutex);
        refusals.insert(error.what());
        return false;
    }
}

void BakeContext::Refuse(std::string_view file, std::string_view place, std::string_view reason) {
    const std::scoped_lock lock(mutex);
    refusals.insert(BakeError(file, place, reason).what());
}

std::set<std::string> BakeContext::Refusals() const {
    const std::scoped_lock lock(mutex);
    return refusals;
}

void BakeContext::RemoveStaleOutputs() {
    const std::scoped_lock lock(mutex);
    for (const std::string& file : FilesUnder(assets, "")) {
        if (file != ManifestName && !outputs.contains(file)) fs::remove(assets / file);
    }
}

void BakeContext::Finish() {
    std::string manifest;
    for (const auto& [key, paths] : products) {
        for (const std::string& path : paths) manifest += fmt::format("{} {}\n", key, path);
    }
    BakeFiles::Write(assets / ManifestName, manifest);
}

}  // namespace Inkvale
