#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace Inkvale {

/// A behaviour whose object has a rectangle. The bake refuses one whose object has none.
class UiBehaviour : public Behaviour {
public:
    void CheckContent() override { GetRectTransform(); }

    RectTransform& GetRectTransform() const {
        if (rectTransform == nullptr) rectTransform = &RectTransform::Of(*this);
        return *rectTransform;
    }

private:
    mutable RectTransform* rectTransform = nullptr;
};

}  // namespace Inkvale
