#include "engine/scene/Preloader.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void Preloader::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("assets", assets);
    visit("folders", folders);
    visit("millisecondsAFrame", millisecondsAFrame);
}

void Preloader::Update() {
    // The frame in which it wakes is start-up's, which is full enough.
    if (!std::exchange(hasWaited, true)) return;
    for (const std::string& folder : std::exchange(folders, {}))
        std::ranges::move(Assets::ListDocuments(folder), std::back_inserter(assets));
    // Goes on to the next asset in the same frame while there is time: many are small.
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::microseconds>(
                                               std::chrono::duration<float, std::milli>(millisecondsAFrame));
    do {
        if (!loading) {
            if (next == assets.size()) return Destroy(this);
            loading.emplace(assets[next++]);
        }
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - std::chrono::steady_clock::now());
        if (loading->Step(std::max(left, std::chrono::microseconds(0)))) loading.reset();
    } while (std::chrono::steady_clock::now() < end);
}

}  // namespace Inkvale
