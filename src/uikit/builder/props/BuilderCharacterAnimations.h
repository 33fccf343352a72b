#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace Inkvale {
class Animator;
}  // namespace Inkvale

namespace Inkvale::UiKit {

struct ItemUnlockInfo;
struct ItemVariantPreviewInfo;

/// A character of the builder scene that cheers each time it is enabled, and when the item group it stands in is
/// tried or built. No cheer follows itself, whichever character played the last one.
class BuilderCharacterAnimations final : public Behaviour {
public:
    static constexpr std::array<std::string_view, 3> PositiveReactions{"Best_00", "Best_01", "Best_02"};
    /// Kept for the clips that return to it; nothing sets it.
    static constexpr std::string_view Idle = "Idle";

    /// The index in `PositiveReactions` of the last cheer of any character, or -1.
    static int LatestPositive();

    void PlayRandomPositive();
    /// Whether the nearest item group on this object or above it builds that item.
    bool DoesParentItemGroupMatch(std::string_view itemId) const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnItemVariantPreviewed(const ItemVariantPreviewInfo& info);
    void OnItemUnlocked(const ItemUnlockInfo& info);

    Ref<Animator> characterAnimator;
};

}  // namespace Inkvale::UiKit
