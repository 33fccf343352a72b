#pragma once

namespace Inkvale {

class GameServices;

/// The one place that names the class of each of the game's services: it builds them for `GameServices`, in their
/// order, and then starts the events among them.
class ServiceComposition final {
public:
    /// Lets `GameServices` build through this class. Every program on the game's services calls it before the first
    /// request, as `RegisterTypes` does.
    static void Install();

private:
    static void Build(GameServices& services);
    static void Start(GameServices& services);
};

}  // namespace Inkvale
