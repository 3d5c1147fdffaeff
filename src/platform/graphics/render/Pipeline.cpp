/*
 * Sends a batch's vertices to the driver in one piece, then draws its runs in order, each with its
 * own page, scissor and shader. The constructor binds the buffers, enables the attributes and sets
 * the blending; Draw counts on all of that and does not set it again, so other GL code must leave
 * it as it was. Both programs use the same attribute locations, so changing between them leaves
 * the vertex layout valid.
 */
#include "platform/graphics/render/Pipeline.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/graphics/render/Batch.h"

#include <GLES2/gl2.h>
#include <glm/common.hpp>

namespace tumble {
namespace {

// Places run from the top left with y down, so (0, 0) becomes (-1, 1) in clip space. The ambient
// light is mixed in by lit, so unlit corners get plain white.
constexpr const char* kVertexShader = R"(
attribute vec2 place;
attribute vec2 texel;
attribute vec4 color;
attribute vec2 shading;
uniform vec2 pictureSize;
uniform vec3 ambient;
varying vec2 vPlace;
varying vec2 vTexel;
varying vec4 vColor;
varying vec2 vShading;
varying vec3 vLight;

void main()
{
    vPlace = place;
    vTexel = texel;
    vColor = color;
    vShading = shading;
    vLight = mix(vec3(1.0), ambient, shading.x);
    gl_Position = vec4((place / pictureSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D page;
varying vec2 vPlace;
varying vec2 vTexel;
varying vec4 vColor;
varying vec2 vShading;
varying vec3 vLight;
#if LAMPS > 0
uniform int lampCount;
uniform vec3 lampPlaces[LAMPS];
uniform vec3 lampColors[LAMPS];
#endif

void main()
{
    vec3 light = vLight;
#if LAMPS > 0
    for (int i = 0; i < LAMPS; ++i) {
        if (i >= lampCount) {
            break;
        }
        vec2 away = (vPlace - lampPlaces[i].xy) / lampPlaces[i].z;
        float near = max(1.0 - dot(away, away), 0.0);
        light += lampColors[i] * (near * near * vShading.x);
    }
    light = min(light, vec3(1.1));
#endif
    vec4 texel = texture2D(page, vTexel);
    gl_FragColor = vec4(min(texel.rgb * vColor.rgb * light, texel.a), texel.a * vShading.y) * vColor.a;
})";

struct Attribute {
    const char* name;
    GLint size;
    std::size_t offset;
};

// A row's index is its attribute location. "shading" reads two floats starting at lit, so cover
// must stay right behind lit in Vertex.
constexpr std::array<Attribute, 4> kAttributes{{{"place", 2, offsetof(Batch::Vertex, place)},
                                                {"texel", 2, offsetof(Batch::Vertex, texel)},
                                                {"color", 4, offsetof(Batch::Vertex, color)},
                                                {"shading", 2, offsetof(Batch::Vertex, lit)}}};

void AttachShader(GLuint aProgram, GLenum aKind, const std::string& aSource)
{
    const GLuint lShader = glCreateShader(aKind);
    const char* lText = aSource.c_str();
    glShaderSource(lShader, 1, &lText, nullptr);
    glCompileShader(lShader);
    glAttachShader(aProgram, lShader);
    // This only marks the shader; it lives on while attached to the program.
    glDeleteShader(lShader);
}

GLuint BuildProgram(std::size_t aLamps)
{
    const GLuint lProgram = glCreateProgram();
    AttachShader(lProgram, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(lProgram, GL_FRAGMENT_SHADER, Format("#define LAMPS {0}\n", aLamps) + kFragmentShader);
    for (GLuint i = 0; i < kAttributes.size(); ++i) {
        // Takes effect only at the next link, so it must come before glLinkProgram.
        glBindAttribLocation(lProgram, i, kAttributes[i].name);
    }
    glLinkProgram(lProgram);
    GLint lLinked = GL_FALSE;
    glGetProgramiv(lProgram, GL_LINK_STATUS, &lLinked);
    if (lLinked == GL_FALSE) {
        std::array<char, 1024> lReason{};
        glGetProgramInfoLog(lProgram, lReason.size(), nullptr, lReason.data());
        Fail(Format("the graphics driver refused a shader: {0}", lReason.data()));
    }
    return lProgram;
}

// Two triangles to a quad; the second quad gets 4, 5, 6, 4, 6, 7. The pattern is the same for any
// batch, so it is filled once for the longest run. The index buffer must be bound.
void FillIndexBuffer()
{
    std::vector<GLushort> lIndexes;
    for (std::size_t lQuad = 0; lQuad < Batch::kLongestRun; ++lQuad) {
        for (const std::size_t lCorner : {0, 1, 2, 0, 2, 3}) {
            lIndexes.push_back(GLushort(lQuad * 4 + lCorner));
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(lIndexes.size() * sizeof(GLushort)), lIndexes.data(),
                 GL_STATIC_DRAW);
}

void SetUniforms(GLuint aProgram, const Lighting& aLighting)
{
    const auto lAt = [aProgram](const char* aName) { return glGetUniformLocation(aProgram, aName); };
    // glUniform calls go to the program in use, so this comes first.
    glUseProgram(aProgram);
    glUniform2f(lAt("pictureSize"), kReferenceSize.x, kReferenceSize.y);
    glUniform3fv(lAt("ambient"), 1, &aLighting.ambient.x);
    // The guard keeps front() off an empty list. In the plain program these names do not exist;
    // their location is -1, which GL ignores.
    if (const auto lCount = GLsizei(aLighting.lampPlaces.size()); lCount > 0) {
        glUniform1i(lAt("lampCount"), lCount);
        glUniform3fv(lAt("lampPlaces"), lCount, &aLighting.lampPlaces.front().x);
        glUniform3fv(lAt("lampColors"), lCount, &aLighting.lampColors.front().x);
    }
}

// Clips have y down from the top, while the scissor counts up from the bottom, so the clip's lower
// edge gives the smaller y. Corners are rounded rather than sizes, so clips that touch share an
// edge without a gap.
void SetScissor(const Rect& aClip, const Rect& aViewport)
{
    const auto lPixel = [&](float aX, float aY) {
        return glm::round(aViewport.Min() + Vec2(aX, kReferenceSize.y - aY) / kReferenceSize * aViewport.Size());
    };
    const Rect lArea = Rect::Between(lPixel(aClip.x, aClip.y + aClip.h), lPixel(aClip.x + aClip.w, aClip.y));
    glScissor(GLint(lArea.x), GLint(lArea.y), GLsizei(lArea.w), GLsizei(lArea.h));
}

// GLES2 draws have no base vertex, and 16-bit indexes reach only one run. So the attributes are
// moved to the run's first vertex instead, and its indexes start from 0: quad 100 begins at vertex
// 400. The offsets refer to the bound vertex buffer.
void PointAtQuad(std::size_t aQuad)
{
    for (GLuint i = 0; i < kAttributes.size(); ++i) {
        const std::size_t lOffset = aQuad * 4 * sizeof(Batch::Vertex) + kAttributes[i].offset;
        glVertexAttribPointer(i, kAttributes[i].size, GL_FLOAT, GL_FALSE, sizeof(Batch::Vertex),
                              reinterpret_cast<const void*>(lOffset)); // NOLINT(performance-no-int-to-ptr)
    }
}

} // namespace

Pipeline::Pipeline() : m_nPlainProgram(BuildProgram(0)), m_nLampProgram(BuildProgram(Lighting::kMostLamps))
{
    std::array<GLuint, 2> lBuffers{};
    glGenBuffers(lBuffers.size(), lBuffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, lBuffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, lBuffers[1]);
    FillIndexBuffer();
    for (GLuint i = 0; i < kAttributes.size(); ++i) {
        glEnableVertexAttribArray(i);
    }
    glEnable(GL_BLEND);
    // For colours already multiplied by alpha. An output alpha of 0 leaves what is behind in full
    // and adds to it, which is how ADDITIVE works.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

void Pipeline::Draw(const Batch& aBatch, const Rect& aViewport) const
{
    // glClear obeys the scissor, and a clip left from the last run would keep the rest of the
    // frame from turning black.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glViewport(GLint(aViewport.x), GLint(aViewport.y), GLsizei(aViewport.w), GLsizei(aViewport.h));

    const Lighting& lLighting = aBatch.GetLighting();
    const std::vector<Batch::Vertex>& lVertices = aBatch.GetVertices();
    SetUniforms(m_nPlainProgram, lLighting);
    SetUniforms(m_nLampProgram, lLighting);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(lVertices.size() * sizeof(Batch::Vertex)), lVertices.data(),
                 GL_STREAM_DRAW);
    for (const Batch::Run& lRun : aBatch.GetRuns()) {
        // Without lamps even a lit run takes the plain shader, which still applies the ambient
        // light.
        glUseProgram(lRun.lit && !lLighting.lampPlaces.empty() ? m_nLampProgram : m_nPlainProgram);
        glBindTexture(GL_TEXTURE_2D, lRun.page);
        SetScissor(lRun.clip, aViewport);
        PointAtQuad(lRun.first);
        // The null pointer is offset 0 in the bound index buffer.
        glDrawElements(GL_TRIANGLES, GLsizei(lRun.count * 6), GL_UNSIGNED_SHORT, nullptr);
    }
}

} // namespace tumble
