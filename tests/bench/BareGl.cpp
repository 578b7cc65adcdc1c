/*
 * Draws the engine's last frame again with plain GL calls and measures how long that takes, as a
 * yardstick for the engine's own drawing. The renderer hands each finished draw list to this
 * object, which copies it; the redraw then uploads the vertices, walks through the batches and
 * waits for the driver to finish. The copy is dropped after one redraw, so a new frame has to be
 * drawn before each measurement. All of it needs a current GL context.
 */
#include "bench/BareGl.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <stdexcept>

#include "bench/FrameTimes.h"
#include "render/Renderer.h"
#include "render/gl/GlDevice.h"

namespace kavo::test {
namespace {

// Positions pass through unchanged, so the vertices must already be in clip space.
constexpr const char* kVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

GLuint compile(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Deleting only marks the shader, because it is attached; it goes away with the program. A
    // compile error is not asked for here and shows up as a failed link.
    glDeleteShader(shader);
    return shader;
}

// As the engine weighs them: the screen is opaque, so its alpha is one.
GLenum factor(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::One:
        case BlendFactor::DstAlpha: break;
    }
    return GL_ONE;
}

GLint whole(float value) {
    return static_cast<GLint>(std::lround(value));
}

}  // namespace

BareGl::BareGl() {
    m_program = glCreateProgram();
    compile(m_program, GL_VERTEX_SHADER, kVertexShader);
    compile(m_program, GL_FRAGMENT_SHADER, kFragmentShader);
    // These bindings take effect at the next link, so they must come before it. The redraw relies
    // on the numbers 0, 1 and 2.
    glBindAttribLocation(m_program, 0, "a_position");
    glBindAttribLocation(m_program, 1, "a_color");
    glBindAttribLocation(m_program, 2, "a_texCoord");
    glLinkProgram(m_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the bare shaders do not build");

    // Stands in for a missing texture: multiplied by white, the vertex colour stays as it is. A
    // single pixel is a complete mipmap chain by itself, so the default filter can read it.
    const Rgba white{255, 255, 255, 255};
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glGenBuffers(1, &m_buffer);
    // The callback keeps a pointer to this object, so it must stay at its address until the
    // destructor takes the callback back.
    Renderer::instance().watchFrames([this](const DrawList& list) { keep(list); });
}

BareGl::~BareGl() {
    // First of all, so that no frame reaches an object whose buffers are gone.
    Renderer::instance().watchFrames({});
    glDeleteBuffers(1, &m_buffer);
    glDeleteTextures(1, &m_white);
    glDeleteProgram(m_program);
}

void BareGl::keep(const DrawList& list) {
    // Each frame replaces the one before; only the latest can be redrawn.
    m_canvas = list.canvasSize();
    m_vertices = list.vertices();
    m_batches.clear();
    for (const DrawList::Batch& batch : list.batches()) {
        m_batches.push_back(
            {batch.texture, batch.material.blend, batch.material.depthTest, batch.clip, batch.vertexCount});
    }
}

double BareGl::redraw() {
    // Read before the clock starts, as asking the engine is no part of the bare drawing.
    const Rect viewport = Renderer::instance().device()->viewport();
    const double start = milliseconds(CLOCK_MONOTONIC);

    glViewport(whole(viewport.x), whole(viewport.y), whole(viewport.width), whole(viewport.height));
    // A scissor left on by earlier drawing would also limit the clear.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(m_program);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)), m_vertices.data(),
                 GL_STREAM_DRAW);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    // The colour bytes are normalized, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, u)));

    GLint first = 0;
    for (const Batch& batch : m_batches) {
        // No texture means the white one, but a texture whose handle is 0 has nothing to draw
        // with, and its batch is left out.
        if (const GLuint texture = batch.texture ? batch.texture->handle() : m_white) {
            glBindTexture(GL_TEXTURE_2D, texture);
            glBlendFunc(factor(batch.blend.source), factor(batch.blend.destination));
            (batch.depthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
            (batch.clip ? glEnable : glDisable)(GL_SCISSOR_TEST);
            if (batch.clip) {
                const float x = viewport.width / m_canvas.width;
                const float y = viewport.height / m_canvas.height;
                // The clip is scaled from canvas to viewport and its edges are rounded, not its
                // size, so neighbours meet without a gap. At a scale of 1.5, clips from 1 to 2 and
                // from 2 to 3 become pixels 2 to 3 and 3 to 5.
                const GLint left = whole(viewport.x + batch.clip->x * x);
                const GLint bottom = whole(viewport.y + batch.clip->y * y);
                glScissor(left, bottom, whole(viewport.x + batch.clip->maxX() * x) - left,
                          whole(viewport.y + batch.clip->maxY() * y) - bottom);
            }
            glDrawArrays(GL_TRIANGLES, first, batch.vertexCount);
        }
        // Counts for skipped batches as well, or all later ones would draw the wrong vertices.
        first += batch.vertexCount;
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // GL calls may return before their work is done; without this wait the clock would measure
    // little more than the queuing.
    glFinish();
    const double taken = milliseconds(CLOCK_MONOTONIC) - start;
    // The textures go back to whoever owns them.
    m_batches.clear();
    // The time was taken before the textures were let go, so releasing them is not counted.
    return taken;
}

}  // namespace kavo::test
