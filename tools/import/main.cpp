/*
 * Runs one import of a chosen catalogue into a project from the command line, stepping the
 * engine's frames itself while it waits for each asynchronous step.
 */
#include <thread>

#include "app/RegisterTypes.h"
#include "core/import/CommonContentSettings.h"
#include "engine/assets/Assets.h"
#include "engine/base/FrameLoop.h"
#include "import/ContentImport.h"

using namespace Inkvale;

namespace {

// Steps frames on the calling thread until the future is done; each is told 1/60 s has passed,
// however long it really took.
template <class T>
void Await(const Future<T>& future) {
    constexpr std::chrono::duration<double> Frame(1.0 / 60.0);
    for (; !future.IsDone(); std::this_thread::sleep_for(Frame)) FrameLoop::RunFrame(Frame.count());
    future.Get();
}

}  // namespace

int main(int argc, char** argv) try {
    const auto catalogues = SkinCatalogue::All();
    // Any other argument count leaves the command empty, which alone leads to the usage text, so
    // argv[3] is read only when it exists.
    const std::string_view command = argc == 4 ? argv[1] : "";
    const auto catalogue = std::ranges::find(catalogues, argc == 4 ? argv[2] : "", &SkinCatalogue::name);
    if ((command != "reimport" && command != "refresh") || catalogue == catalogues.end()) {
        fmt::print(stderr, "Usage: inkvale-import reimport|refresh CATALOGUE PROJECT\nCatalogues:\n");
        for (const SkinCatalogue& known : catalogues) fmt::print(stderr, "  {}\n", known.name);
        return 2;
    }
    Assets::SetRoot(Assets::BesideProgram());
    RegisterTypes();

    Await(CommonContentSettings::Instance().RefreshGoogleToken());
    ContentImport contentImport(*catalogue, argv[3]);
    Await(command == "reimport" ? contentImport.ReimportContent() : contentImport.RefreshFromMenuItem());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
