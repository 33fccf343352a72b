/*
 * Collects triangles as runs of one state and then sorts the runs into draw calls. Adding appends
 * to shared vertex and index arrays and extends the open run or starts another; marks, slides and
 * resets close it. Finish cuts each run to what is visible, picks a call for it and writes the
 * indices out again in call order, while the vertices stay where they are. Calls and sorted
 * indices are therefore valid only after Finish, and go stale with the next change to the runs.
 */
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
    // The copied vertices keep their order, so one shift fits all indices: a run first at vertex 4
    // and copied to vertex 20 adds 16 to each.
    const uint32_t shift = AddVertices(state, copies, original.endIndex - original.firstIndex) - original.firstVertex;
    for (uint32_t i = original.firstIndex; i < original.endIndex; ++i) indices.push_back(indices[i] + shift);
}

uint32_t DrawList::AddVertices(const State& state, std::span<const Vertex> newVertices, size_t indexCount) {
    const auto base = uint32_t(vertices.size());
    // The last run may be looked at only while one is open, as the list can be empty otherwise.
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
    // Counts indices that are not there yet: the caller must append exactly `indexCount` of them
    // next.
    run.endIndex = uint32_t(indices.size() + indexCount);
    return base;
}

size_t DrawList::Mark() {
    // Closing the run makes the next triangles start a new one even with an equal state, so the
    // mark falls between runs.
    isRunOpen = false;
    return runs.size();
}

void DrawList::SlideUnder(size_t under, size_t mark) {
    std::rotate(runs.begin() + under, runs.begin() + mark, runs.end());
    // The last run may now end in the middle of the arrays, and extending it would take in the
    // triangles of others.
    isRunOpen = false;
}

void DrawList::Finish(size_t apart) {
    calls.clear();
    callsApart = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        // Comes before the skip below, so that the split is recorded even when this very run is
        // invisible.
        if (i == apart) callsApart = calls.size();
        Run& run = runs[i];
        // Without a view every run counts as covering everything, so each overlaps all before it
        // and the order is kept.
        run.bounds = view == Box::Everything() ? view : run.bounds & run.state.clip & view;
        if (run.bounds.IsEmpty()) continue;
        run.call = ChooseCall(i, i < apart ? 0 : int(callsApart));
        calls[run.call].indexCount += run.endIndex - run.firstIndex;
    }
    if (apart >= runs.size()) callsApart = calls.size();

    uint32_t total = 0;
    for (Call& call : calls) {
        call.firstIndex = total;
        // Counts become offsets: 6, 3 and 12 indices start at 0, 6 and 9. Each count restarts at 0
        // to serve as the write position below, and ends at its old value.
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

// A run may join any call with its state, from `firstCall` on, that is not drawn before something it covers.
int DrawList::ChooseCall(size_t index, int firstCall) {
    const Run& run = runs[index];
    const int last = int(calls.size()) - 1;
    int earliest = firstCall;
    // Each overlapped run raises the earliest call allowed to its own. With calls A and B, another
    // run of state A joins the first call if it is clear of B's runs, but gets a third call if it
    // overlaps one. Joining the overlapped run's own call is fine, as indices within a call keep
    // the order of the runs.
    for (size_t i = index; i-- > 0 && earliest < last;) {
        if (runs[i].call > earliest && !(runs[i].bounds & run.bounds).IsEmpty()) earliest = runs[i].call;
    }
    for (int call = earliest; call <= last; ++call) {
        if (calls[call].state == run.state) return call;
    }
    calls.push_back({run.state});
    return last + 1;
}

size_t DrawList::SameRunsAs(const DrawList& other) const {
    size_t same = 0;
    while (same < runs.size() && same < other.runs.size() && IsSameRun(runs[same], other, other.runs[same])) ++same;
    return same;
}

// Indices count from the list's first vertex, so they are compared from each run's own.
bool DrawList::IsSameRun(const Run& run, const DrawList& other, const Run& otherRun) const {
    const auto span = [](const auto& all, uint32_t first, uint32_t end) {
        return std::span(all).subspan(first, end - first);
    };
    // Compared bit by bit, so 0 and -0 count as different.
    const auto vertexBytes = std::as_bytes(span(vertices, run.firstVertex, run.endVertex));
    const auto otherVertexBytes = std::as_bytes(span(other.vertices, otherRun.firstVertex, otherRun.endVertex));
    return run.state == otherRun.state && std::ranges::equal(vertexBytes, otherVertexBytes) &&
           std::ranges::equal(
               span(indices, run.firstIndex, run.endIndex), span(other.indices, otherRun.firstIndex, otherRun.endIndex),
               {}, [&](uint32_t index) { return index - run.firstVertex; },
               [&](uint32_t index) { return index - otherRun.firstVertex; });
}

size_t DrawList::PlainRuns(size_t most) const {
    const auto isPlain = [](const Run& run) {
        return !run.state.testsDepth && run.state.stencil == Stencil::Ignore && !run.state.fadeFrom;
    };
    const auto first = runs.begin(), end = first + std::ptrdiff_t(std::min(most, runs.size()));
    return size_t(std::find_if_not(first, end, isPlain) - first);
}

float DrawList::CoveredViews(size_t count) const {
    if (view == Box::Everything() || view.IsEmpty()) return 0;
    const auto area = [](const Box& box) {
        // Two negative sides would multiply to a positive area.
        return box.IsEmpty() ? 0.f : (box.max.x - box.min.x) * (box.max.y - box.min.y);
    };
    float covered = 0;
    for (size_t i = 0; i < std::min(count, runs.size()); ++i)
        covered += area(runs[i].bounds & runs[i].state.clip & view);
    // Overlaps count repeatedly, so two runs that each fill the view give 2.
    return covered / area(view);
}

std::vector<const Texture*> DrawList::TexturesOf(size_t count) const {
    std::vector<const Texture*> textures;
    for (size_t i = 0; i < std::min(count, runs.size()); ++i) {
        if (runs[i].state.texture) textures.push_back(runs[i].state.texture);
    }
    return textures;
}

}  // namespace Inkvale
