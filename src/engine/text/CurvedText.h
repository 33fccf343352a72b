#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

/// Lays the label on its object out on an arc for as long as it is enabled, whatever the label's text becomes.
class CurvedText final : public Component {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

protected:
    void OnEnable() override { Bend(radius); }
    void OnDisable() override { Bend(0); }

private:
    void Bend(float arcRadius);

    /// See `TextStyle::arcRadius`.
    float radius = 0;
};

}  // namespace Inkvale
