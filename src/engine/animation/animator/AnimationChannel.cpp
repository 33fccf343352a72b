/*
 * Parses the text that names an animated property and finds the object it belongs to. The text is
 * an optional path, a colon and a property name; the path is later searched below a given root,
 * where each part may lie at any depth under the one before it.
 */
#include "engine/animation/animator/AnimationChannel.h"

#include "engine/assets/Asset.h"
#include "engine/scene/Transform.h"

namespace Inkvale {
namespace {

constexpr std::pair<std::string_view, AnimatedProperty> propertyNames[] = {
    {"position", AnimatedProperty::Position}, {"offset", AnimatedProperty::Offset},
    {"rotation", AnimatedProperty::Rotation}, {"scale", AnimatedProperty::Scale},
    {"color", AnimatedProperty::Color},       {"alpha", AnimatedProperty::Alpha},
    {"active", AnimatedProperty::Active}};

Transform* FindBelow(const Transform& top, std::string_view path) {
    const std::size_t slash = path.find('/');
    std::vector<Transform*> queue = top.Children();
    // Goes by index because the queue grows inside the loop. Children are added before the name is
    // compared, so the search is breadth-first and the shallowest match comes first.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Transform* candidate = queue[i];
        queue.insert(queue.end(), candidate->Children().begin(), candidate->Children().end());
        if (candidate->Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return candidate;
        // If the rest of the path is not below this match, the search goes on to others of the
        // same name.
        if (Transform* found = FindBelow(*candidate, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace

AnimationChannel AnimationChannel::Parse(std::string_view text) {
    AnimationChannel channel;
    // "body/arm?:alpha" gives the path "body/arm", optional, and `Alpha`; "alpha" alone leaves the
    // path empty, which means the root. The last colon splits, so names may contain one.
    if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        channel.path = text.substr(0, colon);
        channel.isOptional = channel.path.ends_with('?');
        if (channel.isOptional) channel.path.pop_back();
        text.remove_prefix(colon + 1);
    }
    for (const auto& [name, property] : propertyNames) {
        channel.property = property;
        if (name == text) return channel;
    }
    throw ContentError(fmt::format("\"{}\" cannot be animated", text));
}

Transform* AnimationChannel::FindObject(Transform& root) const {
    // Null when nothing matches, whether or not the channel is optional; the caller has to tell
    // these apart.
    return path.empty() ? &root : FindBelow(root, path);
}

}  // namespace Inkvale
