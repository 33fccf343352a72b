/*
 * Finds the halo objects below a controller once, on waking, orders them from left to right, and
 * runs an endless scale pulse on each while the controller is enabled. Each pulse is started
 * part-way through its cycle, and the position in the sorted list decides how far.
 */
#include "uikit/builder/props/LightBulbsController.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Inkvale::UiKit {

namespace {

bool IsHalo(std::string_view name) {
    constexpr std::string_view suffix = "_halo";
    // Needed before the subtraction below: for a shorter name the unsigned difference would wrap
    // round, and substr would throw.
    if (name.size() < suffix.size()) return false;
    const std::string_view tail = name.substr(name.size() - suffix.size());
    return std::ranges::equal(tail, suffix,
                              [](char a, char b) { return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b; });
}

}  // namespace

void LightBulbsController::Awake() {
    bulbHalos.clear();
    for (const Ref<Transform>& each : sceneObject->GetComponentsInChildren<Transform>())
        if (IsHalo(each->sceneObject->name)) bulbHalos.push_back(each);
    std::ranges::stable_sort(bulbHalos, {}, [this](const Ref<Transform>& halo) {
        return transform->InverseTransformPoint(halo->Position()).x;
    });
}

void LightBulbsController::OnEnable() {
    // The period is 1.6 s, so the first four bulbs begin 0, 0.4, 0.8 and 1.2 s into it, and the
    // fifth begins at 0 again.
    const float period = 2 * HalfPeriod;
    for (size_t i = 0; i < bulbHalos.size(); ++i) {
        Transform* halo = bulbHalos[i].Get();
        if (!halo) continue;
        // A pulse killed by OnDisable can leave the halo half grown, and the new one has to start
        // from scale 1.
        halo->SetLocalScale(1.0f);
        const Sequence pulse = Tweens::NewSequence()
                                   .SetId(this)
                                   .Append(Tweens::Scale(halo, PulseScale, HalfPeriod).SetEase(Ease::OutQuad))
                                   .AppendInterval(0)
                                   .Append(Tweens::Scale(halo, 1.0f, HalfPeriod).SetEase(Ease::InQuad))
                                   .SetLoops(Sequence::endless, LoopType::Restart);
        // The endless run repeats every period, so a phase past one period is the same as its remainder.
        pulse.Goto(std::fmod(static_cast<float>(i) * PhaseStep * period, period));
    }
}

void LightBulbsController::OnDisable() {
    Tweens::Kill(this);
}

}  // namespace Inkvale::UiKit
