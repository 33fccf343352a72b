#pragma once

#include "levels/loaders/ILevelLoader.h"

namespace Inkvale {

/// Completes at once, for the in-level screen is still open.
class ReloadLoader final : public ILevelLoader {
public:
    void LoadLevel(Callback<> onLoaded) override { onLoaded(); }
};

/// An editor shows no screen at all.
using EditorLevelLoader = ReloadLoader;

}  // namespace Inkvale
