#pragma once

#include <functional>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/Pixels.h"
#include "engine/render/gpu/Device.h"

namespace Inkvale {

class Camera;
class Renderer;

/// Draws the scene with the current OpenGL context, which must outlive it. The rest of the engine works without one.
class Graphics final : public Object {
public:
    /// The newest that exists, or null while the game runs without drawing.
    static Ref<Graphics> Current();

    Graphics();

    /// Draws every enabled camera and then the immediate GUI. The screen lies at `origin` in the window, in pixels
    /// from the bottom left; the rest of the window becomes side bars.
    void DrawFrame(Vector2Int origin = {});
    /// A picture with no scene behind it, such as a splash before anything has loaded: the screen in one colour, and
    /// what `draw` adds, counted in pixels of the screen from its bottom left.
    void DrawPicture(Vector2Int origin, Color background, const std::function<void(MeshBatch&)>& draw);
    /// The screen as last drawn. In a window, read it before swapping.
    Pixels ReadFrame();
    int DrawCalls() const { return drawCalls; }
    /// Textures from files are drawn with this many of their finest levels of detail left out, between frames.
    void SetSkippedTextureLevels(int levels) { device.SetSkippedTextureLevels(levels); }
    void WaitUntilDrawn() { device.Wait(); }

    /// Both give a new picture, which starts transparent and can become a `Texture`.
    Pixels RenderToPixels(const Camera& camera, Vector2Int size);
    Pixels RenderToPixels(const Rect& view, Vector2Int size, const std::function<void(MeshBatch&)>& draw);

    /// A new sprite that shows the source as the material draws it.
    std::shared_ptr<Sprite> Blit(const Sprite& source, const Material* material);

private:
    struct QueuedRenderer {
        int layer;
        int order;
        float nearness;
        size_t age;
        Renderer* renderer;
    };

    void BeginFrame(Vector2Int origin);
    /// On the screen, a camera that clears keeps a backdrop for the next frames.
    void DrawCamera(const Camera& camera, const Device::Viewport& viewport, bool isOnScreen);
    void DrawFlat(const Rect& view, const Device::Viewport& viewport, const std::function<void(MeshBatch&)>& draw);
    void QueueRenderers(const Camera& camera);
    void Flush(const Matrix4& worldToClip, const Device::Viewport& viewport);

    Device device;
    MeshBatch batch;
    Device::Viewport screen;
    std::vector<const Camera*> cameras;
    std::vector<QueuedRenderer> queue;
    int drawCalls = 0;
};

}  // namespace Inkvale
