/*
 * Runs the bake on the two folders given and reports by exit code: 0 when nothing was refused, 1
 * for refusals or an exception, 2 for a wrong number of arguments.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "bake/Bake.h"

int main(int argc, char** argv) try {
    if (argc != 3) {
        fmt::print(stderr, "Usage: inkvale-bake CONTENT ASSETS\n");
        return 2;
    }
    const std::filesystem::path content = argv[1];
    const std::filesystem::path assets = std::filesystem::absolute(argv[2]);
    if (!std::filesystem::is_directory(content)) throw std::runtime_error(content.string() + " is not a folder");
    const char* sharedCache = std::getenv("INKVALE_BAKE_CACHE");
    // Without the variable, the cache lies beside the assets: /out/assets gives /out/bake-cache.
    const std::filesystem::path cache = sharedCache ? sharedCache : (assets / "../bake-cache").lexically_normal();

    const std::set<std::string> refusals = Inkvale::Bake(content, assets, cache);
    for (const std::string& refusal : refusals) fmt::print(stderr, "error: {}\n", refusal);
    return refusals.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
