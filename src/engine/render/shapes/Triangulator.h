#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace Inkvale {

/// Cuts concave polygons into triangles by clipping ears. Once warm it allocates nothing.
class Triangulator {
public:
    /// Either winding; repeated and collinear points are fine. An outline that crosses itself gives some cover of it.
    /// The answer holds until the next call.
    std::span<const uint16_t> Triangulate(std::span<const glm::vec2> outline);

private:
    std::vector<uint16_t> remaining, triangles;
};

}  // namespace Inkvale
