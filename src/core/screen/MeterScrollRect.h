#pragma once

#include "core/animation/ValueAnimation.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class RectTransform;

/// A column of items that slides to the chosen one. It owns its items.
class MeterScrollRect final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    void Initialize() { Clear(); }
    void Deinitialize();
    void Clear();

    int Count() const { return static_cast<int>(items.size()); }
    void Add(RectTransform* newItem);
    /// Null out of range.
    Ref<RectTransform> ElementAt(int index) const;

    /// The item at which the last slide ended, or -1.
    int CurrentPosition() const { return currentPosition; }
    /// Slides there; an index out of range is ignored.
    void SetCurrentPosition(int position);

private:
    void MoveToPosition(int position);
    Vector3 OffsetOf(int index) const;
    /// Logs when the container is missing.
    bool HasContainer() const;

    Ref<RectTransform> container;
    VectorAnimation scrollAnimation;
    /// From the top.
    std::vector<Ref<RectTransform>> items;
    int currentPosition = -1;
};

}  // namespace Inkvale
