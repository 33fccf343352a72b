/*
 * Draws frames and offscreen pictures by filling one mesh batch and handing its draw list to the
 * device. A frame first clears the bars around the screen, then draws the cameras by depth, each
 * with its own sorted queue of renderers, and last the immediate GUI. Flat pictures skip cameras
 * and map a rectangle straight to the viewport. The batch, the queue and the draw call count are
 * shared by these paths, so one pass must end before another begins.
 */
#include "engine/render/Graphics.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/InstanceList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Inkvale {

namespace {

constexpr Color SideBarColor{0.082f, 0.059f, 0.149f};
/// Past any window's edge; the scissor test stops there.
constexpr int Beyond = 1 << 15;

}  // namespace

Ref<Graphics> Graphics::Current() {
    return ClassWide<Ref<Graphics>>();
}

Graphics::Graphics() {
    ClassWide<Ref<Graphics>>() = this;
}

void Graphics::DrawFrame(Vector2Int origin) {
    BeginFrame(origin);
    cameras.clear();
    InstanceList<Camera>::ForEachEnabled([&](const Camera& camera) {
        // Inserting after equal depths keeps cameras of the same depth in the order they are
        // visited.
        cameras.insert(std::ranges::upper_bound(cameras, camera.depth, {}, &Camera::depth), &camera);
    });
    // A camera that clears covers the whole screen.
    if (std::ranges::none_of(cameras, &Camera::clearsColor)) device.Clear(SideBarColor, screen);
    for (const Camera* camera : cameras) DrawCamera(*camera, screen, true);
    // The view is the screen in pixels, so the GUI can place its vertices by pixel.
    if (ImmediateGui::IsInUse()) DrawFlat(Rect::FromMinMax({}, Screen::Size()), screen, ImmediateGui::Draw);
    device.EndFrame();
}

void Graphics::DrawPicture(Vector2Int origin, Color background, const std::function<void(MeshBatch&)>& draw) {
    BeginFrame(origin);
    device.Clear(background, screen);
    DrawFlat(Rect::FromMinMax({}, Screen::Size()), screen, draw);
    device.EndFrame();
}

// Clears only the window around the screen, which is the side bars or nothing: clearing what is drawn over anyway
// costs the software renderer a pass over every pixel.
void Graphics::BeginFrame(Vector2Int origin) {
    screen = {origin, {Screen::Width(), Screen::Height()}};
    drawCalls = 0;
    const Vector2Int end = screen.origin + screen.size;
    for (const Device::Viewport& side :
         {Device::Viewport{{0, 0}, {origin.x, Beyond}}, Device::Viewport{{end.x, 0}, {Beyond, Beyond}},
          Device::Viewport{{origin.x, 0}, {screen.size.x, origin.y}},
          Device::Viewport{{origin.x, end.y}, {screen.size.x, Beyond}}}) {
        // With a screen of 800 by 600 at (100, 0), the left bar is 100 wide, the right one starts
        // at 900, the top one at 600, and the bottom one has no height and is skipped.
        if (side.size.x > 0 && side.size.y > 0) device.Clear(SideBarColor, side);
    }
}

Pixels Graphics::ReadFrame() {
    return device.Read(screen);
}

void Graphics::DrawCamera(const Camera& camera, const Device::Viewport& viewport, bool isOnScreen) {
    const Vector2 size = viewport.size;
    const Vector2 center = camera.transform->Position();
    const Vector2 half = Vector2(size.x / size.y, 1) * camera.orthographicSize;
    // A unit quaternion with w of 1 or -1 is no rotation. Just then is the view an axis-aligned
    // box around the camera's position, which the batch can be given as its bounds; a turned or
    // perspective camera gets no bounds.
    const bool isUpright = camera.orthographic && std::abs(camera.transform->Rotation().w) == 1;
    batch.Begin(isUpright ? DrawList::Box{center - half, center + half} : DrawList::Box::Everything(),
                2 * camera.orthographicSize / size.y);

    QueueRenderers(camera);
    for (const QueuedRenderer& queued : queue) {
        Renderer& renderer = *queued.renderer;
        batch.SetTransform(renderer.transform->LocalToWorld());
        // Set anew for each renderer, so what one leaves in the batch does not reach the next.
        batch.SetMaterial(renderer.SharedMaterial(), &renderer.propertyBlock);
        RunGuarded([&] { renderer.Draw(batch); });
    }
    // Added after the whole queue, so that the lines lie on top.
    if (camera.isMain) DebugDraw::Draw(batch);

    DrawList& list = batch.End();
    // Uses the viewport's aspect, since an offscreen picture need not have the screen's shape.
    const Matrix4 worldToClip = camera.WorldToClip(size.x / size.y);
    if (camera.clearsColor && isOnScreen) {
        device.DrawCleared(list, worldToClip, viewport, camera.backgroundColor);
    } else {
        if (camera.clearsColor) device.Clear(camera.backgroundColor, viewport);
        device.Draw(list, worldToClip, viewport);
    }
    drawCalls += int(list.Calls().size());
}

void Graphics::QueueRenderers(const Camera& camera) {
    queue.clear();
    const Vector3 forward = camera.transform->Forward();
    InstanceList<Renderer>::ForEachEnabled([&](Renderer& renderer) {
        if (!renderer.IsSeenBy(camera)) return;
        // Rounded, since a half turn about y leaves a trace in z that must not decide the order.
        const float nearness = -std::round(glm::dot(renderer.transform->Position(), forward) * 1000);
        // A greater distance along the view gives a smaller number, so farther renderers are drawn
        // first: 10 units ahead gives -10000, and 5 gives -5000. NaN becomes 0 because it would
        // break the ordering that the sort relies on.
        queue.push_back({renderer.sortingLayer.id, renderer.sortingOrder, std::isnan(nearness) ? 0 : nearness,
                         queue.size(), &renderer});
    });
    // Layer decides first, then order, then nearness. The sort is not stable, so `age`, the place
    // in the queue before sorting, settles ties and keeps equal renderers from swapping between
    // frames.
    std::ranges::sort(queue, [](const QueuedRenderer& a, const QueuedRenderer& b) {
        return std::tie(a.layer, a.order, a.nearness, a.age) < std::tie(b.layer, b.order, b.nearness, b.age);
    });
}

void Graphics::DrawFlat(const Rect& view, const Device::Viewport& viewport,
                        const std::function<void(MeshBatch&)>& draw) {
    // The second argument is the size of a pixel in units of the view: 10 units over 500 pixels
    // give 0.02.
    batch.Begin({view.Min(), view.Max()}, view.height / float(viewport.size.y));
    draw(batch);
    Flush(glm::ortho(view.x, view.XMax(), view.y, view.YMax()), viewport);
}

void Graphics::Flush(const Matrix4& worldToClip, const Device::Viewport& viewport) {
    DrawList& list = batch.End();
    device.Draw(list, worldToClip, viewport);
    drawCalls += int(list.Calls().size());
}

// Must not be called from a renderer's `Draw`, because it refills the queue that is being walked
// there.
Pixels Graphics::RenderToPixels(const Camera& camera, Vector2Int size) {
    // Named so that it lives until the pixels are read; a temporary would be gone before the
    // drawing starts.
    const Device::Offscreen target(size);
    DrawCamera(camera, {{}, size}, false);
    return device.Read({{}, size});
}

Pixels Graphics::RenderToPixels(const Rect& view, Vector2Int size, const std::function<void(MeshBatch&)>& draw) {
    const Device::Offscreen target(size);
    DrawFlat(view, {{}, size}, draw);
    return device.Read({{}, size});
}

std::shared_ptr<Sprite> Graphics::Blit(const Sprite& source, const Material* material) {
    const Texture& texture = source.GetTexture();
    Sprite::Layout layout = source.GetLayout();
    // The source's own resolution: a quarter of a texture 1024 wide gives 256 pixels. The absolute
    // value allows for UVs that run backwards.
    const Vector2 size = glm::abs(layout.uvMax - layout.uvMin) * Vector2(texture.Width(), texture.Height());
    const Pixels pixels = RenderToPixels(layout.drawn, glm::round(size), [&](MeshBatch& batch) {
        batch.SetMaterial(material);
        batch.AddSprite(source, {});
    });
    // The new texture holds nothing but this sprite, so the UVs span all of it, with v running
    // from 1 to 0. The rest of the layout stays as in the source.
    layout.uvMin = {0, 1};
    layout.uvMax = {1, 0};
    Texture::Sampling sampling = texture.SamplingMode();
    // The picture starts out transparent, so an opaque source's setting must not carry over.
    sampling.isOpaque = false;
    return Make<Sprite>(std::make_shared<Texture>(pixels, sampling), layout);
}

}  // namespace Inkvale
