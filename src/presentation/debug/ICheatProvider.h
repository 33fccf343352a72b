#pragma once

namespace Inkvale {

/// A panel of cheats. A build that has one registers it in `Services` before the debug tool is first used.
class ICheatProvider {
public:
    virtual ~ICheatProvider() = default;
    virtual void ShowCheatsPanel() = 0;
    virtual void HideCheatsPanel() = 0;
};

}  // namespace Inkvale
