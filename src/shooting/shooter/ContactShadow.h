#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class LevelTarget;

/// The shadow under a standing figure's feet. It goes when the figure falls as a ragdoll, and is back when the
/// object is enabled again.
class ContactShadow final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void Target_OnShouldApplyRagdoll(LevelTarget* fallen);

    Ref<LevelTarget> target;
};

}  // namespace Inkvale
