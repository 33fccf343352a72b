#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Inkvale {

class ShooterComponent;

/// The shooter's components that belong to the meta game's scenes, such as the mallet it swings at the force meter.
/// The layer that owns each registers a maker when the services are built; every shooter makes one of each, after
/// its body animation, in the order of registration.
namespace ShooterComponentsFromAbove {

using Maker = std::function<std::shared_ptr<ShooterComponent>()>;

void Add(Maker maker);
void Clear();
std::vector<std::shared_ptr<ShooterComponent>> MakeAll();

}  // namespace ShooterComponentsFromAbove

}  // namespace Inkvale
