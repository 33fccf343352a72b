#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator/AnimatorKey.h"
#include "engine/animation/animator/ChannelBinding.h"
#include "engine/animation/animator/StateMachineBehaviour.h"
#include "engine/scene/SceneObject.h"

namespace Inkvale {

class AnimatorController;
struct AnimatorTransition;

/// Plays the states of a controller on its object and those below it. Triggers and `Play` act at its next update, once
/// a frame after the tweens; it takes them also while inactive. Clip events go to the `IClipEventReceiver`s of its own
/// object. Names that the controller does not have are ignored.
class Animator final : public Component {
public:
    /// In content, a controller's path or the controller itself.
    struct ControllerField {
        std::shared_ptr<AnimatorController> shared;
    };

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    AnimatorController* Controller() const { return controller.shared.get(); }
    /// Starts over with new state behaviours, and lets go of all that the old controller drove.
    void SetController(AnimatorController* value);

    /// A trigger stays set until a transition uses it. Several are used in the order they were set.
    void SetTrigger(AnimatorKey name);
    void ResetTrigger(AnimatorKey name);
    void SetBool(AnimatorKey name, bool value);
    bool GetBool(AnimatorKey name) const;
    std::vector<std::string> TriggerNames() const;

    /// Starts the state from its beginning, before any pending trigger is looked at.
    void Play(AnimatorKey state);
    bool IsInState(AnimatorKey state) const;
    /// Advances by hand; by 0, it applies pending triggers and their first pose at once. Does nothing while inactive.
    void Update(float seconds);

    template <class T>
    std::vector<Ref<T>> GetBehaviours() {
        std::vector<Ref<T>> found;
        for (const StateBehaviour& behaviour : Behaviours())
            if (T* match = dynamic_cast<T*>(behaviour.instance.get())) found.emplace_back(match);
        return found;
    }
    /// The first of that class, or null. The instances exist also while the animator is inactive or disabled.
    template <class T>
    Ref<T> GetBehaviour() {
        const std::vector<Ref<T>> found = GetBehaviours<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// Whether a component of its object offers that method to clips.
    bool IsAnswered(std::string_view method) const { return Send(method, nullptr); }
    /// Whether it runs on real time, by its own flag or its controller's.
    bool RunsUnscaled() const;

    bool isUnscaled = false;
    /// Otherwise disabling puts it back to its default state and parameters.
    bool keepsStateOnDisable = false;

private:
    struct StateBehaviour {
        std::size_t state;
        std::shared_ptr<StateMachineBehaviour> instance;
    };

    void OnEnable() override;
    void OnDisable() override;

    const std::vector<StateBehaviour>& Behaviours();
    void SetParameter(AnimatorKey name, std::uint64_t value);
    std::uint64_t ValueOf(std::size_t parameter) const;
    void Reset();
    void Run(float seconds);
    const AnimatorTransition* ChooseTransition() const;
    /// Throws std::logic_error before the first state is entered.
    const AnimatorState& CurrentState() const;
    void Enter(std::size_t state);
    void Notify(std::size_t state, void (StateMachineBehaviour::*notice)(Animator*));
    void SendEventsUpTo(float clipTime);
    bool Send(std::string_view method, const std::string* argument) const;
    void Pose();

    ControllerField controller;
    std::vector<StateBehaviour> behaviours;
    std::vector<ChannelBinding> bindings;
    /// By parameter: 0 when clear, otherwise how late it was set. Empty while all have their defaults.
    std::vector<std::uint64_t> values;
    std::uint64_t setCount = 0;
    std::optional<std::size_t> current;
    std::optional<std::size_t> requested;
    float time = 0;
    float blendTime = 0;
    std::size_t nextEvent = 0;
    /// Counts resets, so that an update notices one that its own callbacks caused.
    unsigned resets = 0;
    bool isPoseFinal = false;
    bool isUpdating = false;
};

}  // namespace Inkvale
