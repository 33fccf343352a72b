/*
 * Builds one GLSL program for each kind of drawing and sets its matrix when it is used. The kinds
 * share a vertex shader and a fragment prelude, and differ in the fragment main function appended
 * to it. Compiling or linking that fails throws from the constructor.
 */
#include "engine/render/gpu/ShaderProgram.h"

#include <GLES3/gl3.h>

namespace Inkvale {
namespace {

// The locations must match the attributes that the device describes. Positions arrive with three
// components, and OpenGL fills in a w of 1.
constexpr const char* VertexSource = R"(#version 300 es
uniform mat4 worldToClip;
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aExtra;
out vec2 uv;
out vec4 color;
out vec2 extra;
void main() {
    gl_Position = worldToClip * aPosition;
    uv = aUv;
    color = aColor;
    extra = aExtra;
})";

// The bias keeps to the sharper mip level until a picture is shrunk by well over a half.
constexpr const char* FragmentPrelude = R"(#version 300 es
precision highp float;
uniform highp sampler2D image;
in vec2 uv;
in vec4 color;
in vec2 extra;
out vec4 result;
const float bias = -0.75;
)";

const char* FragmentSource(DrawList::Program program) {
    using enum DrawList::Program;
    switch (program) {
        case Textured: return "void main() { result = texture(image, uv, bias) * color; }";
        case Silhouette: return "void main() { result = texture(image, uv, bias).a * color; }";
        // A discarded pixel leaves the stencil as it was, so the mask takes the picture's shape
        // and not that of its quad.
        case Mask: return "void main() { if (texture(image, uv, bias).a < 0.5) discard; result = color; }";
        // Coverage is a half at the edge and ramps over `width`: with an edge of 0.5 and a width
        // of 0.1 it is 0 at 0.45 and 1 at 0.55. The derivatives keep the ramp about a pixel wide
        // at any scale, and the minimum prevents a division by zero.
        case Distance:
            return R"(void main() {
                float depth = texture(image, uv).r;
                float width = max(length(vec2(dFdx(depth), dFdy(depth))) + extra.y, 0.001);
                result = color * clamp((depth - extra.x) / width + 0.5, 0.0, 1.0);
            })";
        // Outside its drawn part a sprite counts as transparent, with a margin of 0.001 for
        // rounding at the edges. A factor of 0 shows the first sprite, 1 the second.
        case Crossfade:
            // For each sprite: from its box to its drawn part, and from that to its place in the texture.
            return R"(uniform highp sampler2D second;
            uniform vec4 places[4];
            vec4 read(highp sampler2D from, vec4 drawn, vec4 place) {
                vec2 at = (uv - drawn.xy) / drawn.zw;
                return texture(from, place.xy + at * place.zw, bias) * float(clamp(at, -0.001, 1.001) == at);
            }
            void main() {
                result = color * mix(read(image, places[0], places[1]), read(second, places[2], places[3]), extra.x);
            })";
        default: return "void main() { result = color; }";
    }
}

void Attach(GLuint program, GLenum stage, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(stage);
    // The strings are joined in order, so the one with the version line has to be first.
    glShaderSource(shader, GLsizei(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    std::array<char, 1024> log{};
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
    if (!isCompiled) throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
}

}  // namespace

ShaderProgram::ShaderProgram(DrawList::Program program) : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, {VertexSource});
    Attach(name, GL_FRAGMENT_SHADER, {FragmentPrelude, FragmentSource(program)});
    glLinkProgram(name);
    GLint isLinked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw std::runtime_error("A shader does not link");
    worldToClipUniform = Uniform("worldToClip");
    glUseProgram(name);
    // Needs the program in use. Kinds without this sampler get location -1, which OpenGL ignores;
    // `image` keeps its initial unit 0.
    glUniform1i(Uniform("second"), 1);
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(name);
}

void ShaderProgram::Use(const glm::mat4& worldToClip) const {
    glUseProgram(name);
    glUniformMatrix4fv(worldToClipUniform, 1, GL_FALSE, &worldToClip[0][0]);
}

int ShaderProgram::Uniform(const char* uniform) const {
    return glGetUniformLocation(name, uniform);
}

}  // namespace Inkvale
