#pragma once

#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale::UiKit {

/// Sets one trigger of an animator, at its first frame.
class AnimationTrigger final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override {
        Behaviour::Fields(visit);
        visit("triggerName", triggerName);
        visit("animator", animator);
    }

private:
    void Start() override { animator->SetTrigger(triggerName); }

    std::string triggerName;
    Ref<Animator> animator;
};

}  // namespace Inkvale::UiKit
