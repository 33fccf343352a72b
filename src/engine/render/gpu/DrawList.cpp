#include "engine/render/gpu/DrawList.h"

namespace Inkvale {

void DrawList::Reset(const Box& newView) {
    view = newView;
    isRunOpen = false;
    vertices.clear();
    indices.clear();
    runs.clear();
}

void DrawList::Add(const State& state, std::span<const Vertex> newVertices, std::span<const uint16_t> newIndices) {
    const uint32_t base = AddVertices(state, newVertices, newIndices.size());
    for (uint16_t index : newIndices) indices.push_back(base + index);
}

// By value: adding vertices may add a run, and so move the one that this copies.
void DrawList::AddCopy(Run original, const State& state) {  // NOLINT(performance-unnecessary-value-param)
    const uint32_t shift = AddVertices(state, copies, original.endIndex - original.firstIndex) - original.firstVertex;
    for (uint32_t i = original.firstIndex; i < original.endIndex; ++i) indices.push_back(indices[i] + shift);
}

uint32_t DrawList::AddVertices(const State& state, std::span<const Vertex> newVertices, size_t indexCount) {
    const auto base = uint32_t(vertices.size());
    if (!isRunOpen || runs.back().state != state) {
        runs.push_back({.state = state, .firstVertex = base, .firstIndex = uint32_t(indices.size())});
        isRunOpen = true;
    }
    Run& run = runs.back();
    for (const Vertex& vertex : newVertices) {
        const glm::vec3& at = vertex.position;
        run.bounds.min.x = std::min(run.bounds.min.x, at.x);
        run.bounds.min.y = std::min(run.bounds.min.y, at.y);
        run.bounds.max.x = std::max(run.bounds.max.x, at.x);
        run.bounds.max.y = std::max(run.bounds.max.y, at.y);
    }
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    run.endVertex = uint32_t(vertices.size());
    run.endIndex = uint32_t(indices.size() + indexCount);
    return base;
}

size_t DrawList::Mark() {
    isRunOpen = false;
    return runs.size();
}

void DrawList::SlideUnder(size_t under, size_t mark) {
    std::rotate(runs.begin() + under, runs.begin() + mark, runs.end());
    isRunOpen = false;
}

void DrawList::Finish() {
    calls.clear();
    for (size_t i = 0; i < runs.size(); ++i) {
        Run& run = runs[i];
        run.bounds = view == Box::Everything() ? view : run.bounds & run.state.clip & view;
        if (run.bounds.IsEmpty()) continue;
        run.call = ChooseCall(i);
        calls[run.call].indexCount += run.endIndex - run.firstIndex;
    }

    uint32_t total = 0;
    for (Call& call : calls) {
        call.firstIndex = total;
        total += std::exchange(call.indexCount, 0);
    }
    sortedIndices.resize(total);
    for (const Run& run : runs) {
        if (run.call < 0) continue;
        Call& call = calls[run.call];
        std::copy(indices.begin() + run.firstIndex, indices.begin() + run.endIndex,
                  sortedIndices.begin() + call.firstIndex + call.indexCount);
        call.indexCount += run.endIndex - run.firstIndex;
    }
}

// A run may join any call with its state that is not drawn before something it covers.
int DrawList::ChooseCall(size_t index) {
    const Run& run = runs[index];
    const int last = int(calls.size()) - 1;
    int earliest = 0;
    for (size_t i = index; i-- > 0 && earliest < last;) {
        if (runs[i].call > earliest && !(runs[i].bounds & run.bounds).IsEmpty()) earliest = runs[i].call;
    }
    for (int call = earliest; call <= last; ++call) {
        if (calls[call].state == run.state) return call;
    }
    calls.push_back({run.state});
    return last + 1;
}

}  // namespace Inkvale
