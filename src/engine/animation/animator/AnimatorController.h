#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator/AnimationTrack.h"
#include "engine/animation/animator/AnimatorKey.h"
#include "engine/assets/Asset.h"

namespace Inkvale {

class FieldReader;

struct AnimatorParameter {
    std::string name;
    AnimatorKey key;
    bool isTrigger = true;
    bool defaultValue = false;
};

struct AnimatorTransition {
    struct Condition {
        std::size_t parameter = 0;
        bool value = true;
    };

    /// All must hold.
    std::vector<Condition> conditions;
    std::size_t to = 0;
};

/// A state of a controller, with its clip.
struct AnimatorState {
    struct ClipEvent {
        float time = 0;
        std::string method;
        std::string argument;
    };

    std::string name;
    AnimatorKey key;
    /// By channel of the controller.
    std::vector<std::optional<AnimationTrack>> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;
    float length = 0;
    bool loops = false;
    /// Seconds over which it takes over from the pose that it finds.
    float blend = 0;
    /// Channels that it has no track for stay as they are, instead of going back to their own values.
    bool keepsPose = false;
    /// Whether a trigger that leads here starts it anew while it is playing.
    bool restarts = true;
    /// Where it goes when its clip is over.
    std::optional<std::size_t> next;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::string> behaviours;
};

/// The states, clips and parameters that animators share. The format is in docs/content.md.
class AnimatorController final : public Asset {
public:
    void Read(const Json& json) override;

    std::optional<std::size_t> FindState(AnimatorKey key) const;
    std::optional<std::size_t> FindParameter(AnimatorKey key) const;

    /// Never empty.
    std::vector<AnimatorState> states;
    std::size_t defaultState = 0;
    std::vector<AnimatorTransition> fromAnyState;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationChannel> channels;
    bool isUnscaled = false;

private:
    void ReadState(std::size_t index, const Json& json, FieldReader& reader);
    void AddTrack(AnimatorState& state, std::string_view channelName, const Json& keys);
    AnimatorTransition ParseTransition(std::string_view conditions, std::size_t to);
    std::size_t RequireState(std::string_view name) const;
};

}  // namespace Inkvale
