#pragma once

#include <memory>

#include "objects/ropes/CurvedLineRenderer.h"
#include "objects/ropes/RopeComponent.h"

namespace Inkvale {

class LineRenderer;
class Rope;
class Segments;

/// Draws a newly laid rope, and switches its joints on a tick later.
class RopeRendererComponent final : public RopeComponent {
public:
    explicit RopeRendererComponent(LineRenderer* lineRenderer);

    void Enable() override;
    void Disable() override;

private:
    void Stop();
    void Create_OnRopeGenerated(Rope* generatedRope, const Segments& segments);
    void Create_OnRopeDestroyed(Rope* destroyedRope);

    Ref<LineRenderer> lineRenderer;
    std::shared_ptr<Levels::CurvedLineRenderer> curvedLineRenderer;
};

}  // namespace Inkvale
