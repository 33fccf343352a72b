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
    if (!loading) {
        if (next == assets.size()) return Destroy(this);
        loading.emplace(assets[next++]);
    }
    const auto budget = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::duration<float, std::milli>(millisecondsAFrame));
    if (loading->Step(budget)) loading.reset();
}

}  // namespace Inkvale
