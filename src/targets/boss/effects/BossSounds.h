#pragma once

#include <string_view>

#include "targets/components/EnemySounds.h"

namespace Inkvale {

/// Adds a boss's greeting and, for that of the drawing mode, its laughter and its end.
class BossSounds final : public EnemySounds {
public:
    void Enable() override;
    void Disable() override;

private:
    void PlayAfter(std::string_view key, float delay);
    void Boss_OnAppeared();
    void Boss_OnDefeated();
};

}  // namespace Inkvale
