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
        cameras.insert(std::ranges::upper_bound(cameras, camera.depth, {}, &Camera::depth), &camera);
    });
    for (const Camera* camera : cameras) DrawCamera(*camera, screen);
    if (ImmediateGui::IsInUse()) DrawFlat(Rect::FromMinMax({}, Screen::Size()), screen, ImmediateGui::Draw);
    device.EndFrame();
}

void Graphics::DrawPicture(Vector2Int origin, Color background, const std::function<void(MeshBatch&)>& draw) {
    BeginFrame(origin);
    device.Clear(background, screen);
    DrawFlat(Rect::FromMinMax({}, Screen::Size()), screen, draw);
    device.EndFrame();
}

void Graphics::BeginFrame(Vector2Int origin) {
    screen = {origin, {Screen::Width(), Screen::Height()}};
    drawCalls = 0;
    device.Clear(SideBarColor);
}

Pixels Graphics::ReadFrame() {
    return device.Read(screen);
}

void Graphics::DrawCamera(const Camera& camera, const Device::Viewport& viewport) {
    if (camera.clearsColor) device.Clear(camera.backgroundColor, viewport);

    const Vector2 size = viewport.size;
    const Vector2 center = camera.transform->Position();
    const Vector2 half = Vector2(size.x / size.y, 1) * camera.orthographicSize;
    const bool isUpright = camera.orthographic && std::abs(camera.transform->Rotation().w) == 1;
    batch.Begin(isUpright ? DrawList::Box{center - half, center + half} : DrawList::Box::Everything(),
                2 * camera.orthographicSize / size.y);

    QueueRenderers(camera);
    for (const QueuedRenderer& queued : queue) {
        Renderer& renderer = *queued.renderer;
        batch.SetTransform(renderer.transform->LocalToWorld());
        batch.SetMaterial(renderer.SharedMaterial(), &renderer.propertyBlock);
        RunGuarded([&] { renderer.Draw(batch); });
    }
    if (camera.isMain) DebugDraw::Draw(batch);
    Flush(camera.WorldToClip(size.x / size.y), viewport);
}

void Graphics::QueueRenderers(const Camera& camera) {
    queue.clear();
    const Vector3 forward = camera.transform->Forward();
    InstanceList<Renderer>::ForEachEnabled([&](Renderer& renderer) {
        if (!renderer.IsSeenBy(camera)) return;
        // Rounded, since a half turn about y leaves a trace in z that must not decide the order.
        const float nearness = -std::round(glm::dot(renderer.transform->Position(), forward) * 1000);
        queue.push_back({renderer.sortingLayer.id, renderer.sortingOrder, std::isnan(nearness) ? 0 : nearness,
                         queue.size(), &renderer});
    });
    std::ranges::sort(queue, [](const QueuedRenderer& a, const QueuedRenderer& b) {
        return std::tie(a.layer, a.order, a.nearness, a.age) < std::tie(b.layer, b.order, b.nearness, b.age);
    });
}

void Graphics::DrawFlat(const Rect& view, const Device::Viewport& viewport,
                        const std::function<void(MeshBatch&)>& draw) {
    batch.Begin({view.Min(), view.Max()}, view.height / float(viewport.size.y));
    draw(batch);
    Flush(glm::ortho(view.x, view.XMax(), view.y, view.YMax()), viewport);
}

void Graphics::Flush(const Matrix4& worldToClip, const Device::Viewport& viewport) {
    const DrawList& list = batch.End();
    drawCalls += int(list.Calls().size());
    device.Draw(list, worldToClip, viewport);
}

Pixels Graphics::RenderToPixels(const Camera& camera, Vector2Int size) {
    const Device::Offscreen target(size);
    DrawCamera(camera, {{}, size});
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
    const Vector2 size = glm::abs(layout.uvMax - layout.uvMin) * Vector2(texture.Width(), texture.Height());
    const Pixels pixels = RenderToPixels(layout.drawn, glm::round(size), [&](MeshBatch& batch) {
        batch.SetMaterial(material);
        batch.AddSprite(source, {});
    });
    layout.uvMin = {0, 1};
    layout.uvMax = {1, 0};
    Texture::Sampling sampling = texture.SamplingMode();
    sampling.isOpaque = false;
    return Make<Sprite>(std::make_shared<Texture>(pixels, sampling), layout);
}

}  // namespace Inkvale
