#pragma once

#include <limits>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace Inkvale {

class Sprite;
class Texture;

/// Triangles in world space with the device state they need, gathered into as few draw calls as their overlaps allow.
class DrawList {
public:
    enum class Program : uint8_t { Flat, Textured, Distance, Silhouette, Crossfade, Mask, Count };
    enum class Stencil : uint8_t { Ignore, Test, Raise, Lower };

    struct Box {
        glm::vec2 min{std::numeric_limits<float>::max()};
        glm::vec2 max{std::numeric_limits<float>::lowest()};

        static Box Everything() { return {Box().max, Box().min}; }
        bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
        Box operator&(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
        bool operator==(const Box&) const = default;
    };

    struct State {
        const Texture* texture = nullptr;
        Program program = Program::Flat;
        bool blends = true;
        bool testsDepth = false;
        Stencil stencil = Stencil::Ignore;
        uint8_t stencilLevel = 0;
        Box clip = Box::Everything();
        const Sprite* fadeFrom = nullptr;
        const Sprite* fadeTo = nullptr;

        bool operator==(const State&) const = default;
    };

    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        /// Premultiplied; light that is only added has an alpha of 0.
        glm::u8vec4 color;
        /// Edge and softness of a distance field; the factor of a crossfade.
        glm::vec2 extra;
    };

    struct Call {
        State state;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    /// Starts over. `view` is what the camera sees of the xy plane. With `Box::Everything()`, as for a camera that
    /// looks at that plane from an angle, nothing is left out or reordered.
    void Reset(const Box& view);

    /// The indices count from the first of these vertices.
    void Add(const State& state, std::span<const Vertex> newVertices, std::span<const uint16_t> newIndices);

    /// Marks a place in the list, for `Repeat` and `SlideUnder`.
    size_t Mark();

    /// Adds again what lies between two marks, after `change(state, vertices)`.
    template <class Change>
    void Repeat(size_t from, size_t to, Change change) {
        for (size_t i = from; i < to; ++i) {
            State state = runs[i].state;
            copies.assign(vertices.begin() + runs[i].firstVertex, vertices.begin() + runs[i].endVertex);
            change(state, std::span(copies));
            AddCopy(runs[i], state);
        }
    }

    /// Moves all that came after `mark` before what came after `under`.
    void SlideUnder(size_t under, size_t mark);

    /// Builds the calls. Those for the first `apart` runs come first and take nothing from the others, so that
    /// they can be drawn elsewhere: see `CallsApart`.
    void Finish(size_t apart = 0);

    /// How many of the first runs are the same as those of `other`, in state, triangles and order.
    size_t SameRunsAs(const DrawList& other) const;
    /// How many of the first runs, at most `most`, are drawn on the colour alone: without depth, stencil or a
    /// crossfade, whose pictures the state does not name.
    size_t PlainRuns(size_t most) const;
    /// The area that the first runs cover, each counted apart and cut to the view, in views. 0 for a list
    /// without a view.
    float CoveredViews(size_t runs) const;
    /// The textures of the first runs, some more than once.
    std::vector<const Texture*> TexturesOf(size_t runs) const;

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const uint32_t> Indices() const { return sortedIndices; }
    std::span<const Call> Calls() const { return calls; }
    /// The calls of the runs that were kept apart, which come first.
    size_t CallsApart() const { return callsApart; }

private:
    /// Consecutive triangles with one state.
    struct Run {
        State state;
        Box bounds;
        uint32_t firstVertex = 0, endVertex = 0;
        uint32_t firstIndex = 0, endIndex = 0;
        int call = -1;
    };

    uint32_t AddVertices(const State& state, std::span<const Vertex> newVertices, size_t indexCount);
    void AddCopy(Run original, const State& state);
    int ChooseCall(size_t run, int firstCall);
    bool IsSameRun(const Run& run, const DrawList& other, const Run& otherRun) const;

    Box view;
    bool isRunOpen = false;
    std::vector<Vertex> vertices, copies;
    std::vector<uint32_t> indices, sortedIndices;
    std::vector<Run> runs;
    std::vector<Call> calls;
    size_t callsApart = 0;
};

}  // namespace Inkvale
