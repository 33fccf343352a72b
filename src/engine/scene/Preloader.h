#pragma once

#include "engine/assets/Preload.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

/// Loads its assets a little in each frame from its second on, one after another, so that the frame that first asks
/// for one of them finds it loaded. It ends itself when they all are.
class Preloader final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

private:
    void Update() override;

    /// In the order of loading.
    std::vector<std::string> assets;
    /// Every JSON file in these, after the assets. The folder must be declared (`Assets::DeclareFolder`).
    std::vector<std::string> folders;
    /// The time that it may take in each frame. It always loads at least one asset, which may take longer.
    float millisecondsAFrame = 1;
    bool hasWaited = false;
    std::size_t next = 0;
    std::optional<Assets::Preload> loading;
};

}  // namespace Inkvale
