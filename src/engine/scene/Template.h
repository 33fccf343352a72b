#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Inkvale {

struct ReferenceType;

/// An authored tree of objects that never wakes. Its objects can be inspected and handed to `Instantiate`, and they
/// stay the same for the whole run, so they can key pools. The format is in docs/content.md.
class Template final : public Asset {
public:
    void Read(const Json& json) override;
    void CheckContent() override;

    SceneObject* Root() const { return root; }
    /// The root or that component of it. Throws `ContentError` when it has none.
    Object& RootAs(const ReferenceType& type) const;

private:
    struct UnreadComponent;

    static SceneObject& Build(const Json& node, std::string_view defaultName, Transform* parent,
                              std::vector<UnreadComponent>& unread);

    Ref<SceneObject> root;
};

}  // namespace Inkvale
