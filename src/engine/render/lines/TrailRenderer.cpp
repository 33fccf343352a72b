/*
 * Records where the object has been and draws a ribbon from its present place back through those
 * samples; LateUpdate drops old samples and adds new ones, and Draw only reads them.
 */
#include "engine/render/lines/TrailRenderer.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"

namespace Inkvale {

void TrailRenderer::Fields(FieldVisitor& visit) {
    RibbonRenderer::Fields(visit);
    visit("time", time);
    visit("minVertexDistance", minVertexDistance);
    visit("emitting", emitting);
}

void TrailRenderer::LateUpdate() {
    const auto firstLive =
        std::ranges::find_if(samples, [&](const Sample& sample) { return sample.time > Time::Now() - time; });
    if (firstLive == samples.end()) {
        samples.clear();
    } else if (firstLive != samples.begin()) {
        // Keeps one expired sample before the first live one, so the tail can slide along that
        // stretch instead of jumping.
        samples.erase(samples.begin(), firstLive - 1);
    }
    const Vector2 head = transform->Position();
    if (emitting && (samples.empty() || glm::distance(samples.back().position, head) > minVertexDistance)) {
        samples.push_back({head, Time::Now()});
    }
}

void TrailRenderer::Draw(MeshBatch& batch) {
    worldPoints.clear();
    // The newest point comes first, so `startWidth` applies at the object.
    if (emitting) worldPoints.emplace_back(transform->Position());
    for (auto sample = samples.rbegin(); sample != samples.rend(); ++sample) worldPoints.push_back(sample->position);
    if (samples.size() >= 2) {
        // With samples at 1.0 and 1.1, a `time` of 0.3 and the clock at 1.35, the tail is 0.05
        // into a stretch of 0.1, so halfway.
        const float gone =
            InverseLerp(0, float(samples[1].time - samples[0].time), float(Time::Now() - time - samples[0].time));
        worldPoints.back() = Lerp(samples[0].position, samples[1].position, gone);
    }
    DrawRibbon(batch, worldPoints);
}

}  // namespace Inkvale
