/*
 * Plays a DrawList through OpenGL ES 2, onto the surface or into a texture. Both ways first let
 * the batches' textures prepare themselves; then execute clears the target and draws batch after
 * batch straight from the list's vertex memory. setSurfaceSize supplies the viewport and the scale
 * they draw with, so it belongs before them. The GL calls need the device's context to be current.
 */
#include "render/gl/GlDevice.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "render/gl/DrawList.h"

namespace kavo {
namespace {

enum Attribute : GLuint { kPosition = 0, kColor = 1, kTexCoord = 2 };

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

// u_texture is never set: a uniform starts at 0 after linking, which names texture unit 0. A
// discarded fragment writes no depth either, so it hides nothing drawn behind it later.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D u_texture;
uniform float u_alphaTestValue;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
#ifdef ALPHA_TEST
    if (texel.a <= u_alphaTestValue) discard;
#endif
    gl_FragColor = texel * v_color;
})";

unsigned g_devicesMade = 0;
unsigned g_currentDevice = 0;
GLint g_maxTextureSide = 0;

void attachShader(GLuint program, GLenum type, const char* prelude, const char* source) {
    const GLuint shader = glCreateShader(type);
    const char* const sources[] = {prelude, source};
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while attached to the program. A failed compilation is
    // not looked at here, as it makes the link fail in buildProgram.
    glDeleteShader(shader);
}

GLuint buildProgram(const char* fragmentPrelude) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, "", kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentPrelude, kFragmentShader);
    // Bindings take effect at the next link, so they come before it; fixed places let both
    // programs share one set of vertex pointers.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[256] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("the shaders do not build: ") + reason);
    }
    return program;
}

GLenum glFactor(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::One:
        case BlendFactor::DstAlpha: break;
    }
    return GL_ONE;
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

GLint whole(float value) {
    return static_cast<GLint>(std::lround(value));
}

void applyClip(const std::optional<Rect>& clip, Size canvas, const Rect& viewport) {
    setEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const Affine toViewport{viewport.width / canvas.width,   0,          0,
                            viewport.height / canvas.height, viewport.x, viewport.y};
    const Rect box = toViewport.apply(*clip);
    // The edges are rounded, not the width, so that neighbouring clips meet: 10.4 to 20.6 becomes
    // 10 to 21.
    glScissor(whole(box.x), whole(box.y), whole(box.maxX()) - whole(box.x), whole(box.maxY()) - whole(box.y));
}

void pointAt(const Vertex& first) {
    // No vertex buffer is bound, so these are plain addresses in the list, which must not change
    // until the draw call has read them. Colour bytes are scaled from 0..255 to 0..1.
    glVertexAttribPointer(kPosition, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
}

}  // namespace

Size toPixels(Size points, float pixelsPerPoint) {
    return {std::max(1.f, std::round(points.width * pixelsPerPoint)),
            std::max(1.f, std::round(points.height * pixelsPerPoint))};
}

// applyMaterial picks a program by its ShaderProgram value, so the array has to keep that enum's
// order, with the alpha test last.
GlDevice::GlDevice(Pacing pacing)
    : m_pacing(pacing), m_programs{buildProgram(""), buildProgram("#define ALPHA_TEST\n")} {
    m_alphaTestUniform = glGetUniformLocation(m_programs.back(), "u_alphaTestValue");

    // Plain colour is drawn with this texture: multiplying by white changes nothing, so no shader
    // without a texture is needed.
    const Rgba white{255, 255, 255, 255};
    m_whiteTexture = createTexture();
    fillTexture(m_whiteTexture, 1, 1, &white);
    glGenFramebuffers(1, &m_framebuffer);

    for (const GLuint attribute : {kPosition, kColor, kTexCoord}) glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Equal depth passes, so what comes later in the list still covers what lies at the same
    // depth.
    glDepthFunc(GL_LEQUAL);
    g_currentDevice = ++g_devicesMade;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &g_maxTextureSide);
}

// The GL objects go with their context.
GlDevice::~GlDevice() {
    g_currentDevice = 0;
}

unsigned GlDevice::currentId() {
    return g_currentDevice;
}

int GlDevice::maxTextureSide() {
    return g_currentDevice == 0 ? 0 : g_maxTextureSide;
}

void GlDevice::setSurfaceSize(Size pixels, Fit fit) {
    // An empty surface, as of a minimised window, keeps the last viewport and avoids a scale of 0.
    if (Rect(Point(), pixels).empty()) return;
    m_pixelsPerPoint = std::min(pixels.width / kDesignSize.width, pixels.height / kDesignSize.height);
    const Size used = fit == Fit::Stretch ? pixels : toPixels(kDesignSize, m_pixelsPerPoint);
    const Point margin = pixels.center() - used.center();
    // Rounded down to whole pixels: 5 spare pixels give a margin of 2.5, so 2 before and 3 after.
    m_viewport = {Point(std::floor(margin.x), std::floor(margin.y)), used};
}

int GlDevice::drawFrame(const DrawList& list, float alphaTestValue) {
    // Reset before the textures are prepared, so render textures drawn on the way are counted too.
    m_drawCalls = 0;
    m_alphaTestValue = alphaTestValue;
    prepareTextures(list);
    execute(list, m_viewport, 1);
    if (m_pacing == Pacing::WaitForEachFrame) {
        glFinish();
    } else {
        glFlush();
    }
    return m_drawCalls;
}

void GlDevice::drawIntoTexture(const DrawList& list, unsigned texture) {
    // Has to precede the binding below: a render texture in the list may come back through this
    // method and leave framebuffer 0 bound.
    prepareTextures(list);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    execute(list, {Point(), toPixels(list.canvasSize(), m_pixelsPerPoint)}, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image GlDevice::readPixels() const {
    Image image(whole(m_viewport.width), whole(m_viewport.height));
    glReadPixels(whole(m_viewport.x), whole(m_viewport.y), image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels());
    image.flipVertically();
    image.makeOpaque();
    return image;
}

unsigned GlDevice::createTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Without mipmaps the default filter would leave the texture incomplete, and it would sample
    // as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 asks for clamping where the sides are no powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void GlDevice::fillTexture(unsigned texture, int width, int height, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void GlDevice::deleteTexture(unsigned texture) {
    glDeleteTextures(1, &texture);
}

// Ahead of the drawing, since preparing a render texture changes the target.
void GlDevice::prepareTextures(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.texture) batch.texture->prepare(*this);
    }
}

void GlDevice::execute(const DrawList& list, const Rect& viewport, float backgroundAlpha) {
    const bool needsDepth =
        std::ranges::any_of(list.batches(), [](const DrawList::Batch& batch) { return batch.material.depthTest; });
    glViewport(whole(viewport.x), whole(viewport.y), whole(viewport.width), whole(viewport.height));
    // The last list may have left its scissor on, and glClear would stay inside it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, backgroundAlpha);
    glClear(GL_COLOR_BUFFER_BIT | (needsDepth ? GL_DEPTH_BUFFER_BIT : 0));

    const Vertex* first = list.vertices().data();
    for (const DrawList::Batch& batch : list.batches()) {
        if (const GLuint texture = batch.texture ? batch.texture->handle() : m_whiteTexture) {
            glBindTexture(GL_TEXTURE_2D, texture);
            applyMaterial(batch.material);
            applyClip(batch.clip, list.canvasSize(), viewport);
            pointAt(*first);
            glDrawArrays(GL_TRIANGLES, 0, batch.vertexCount);
            ++m_drawCalls;
        }
        // Also for a batch skipped because its texture's handle is 0, or the later batches would
        // draw its vertices.
        first += batch.vertexCount;
    }
}

void GlDevice::applyMaterial(const Material& material) {
    glUseProgram(m_programs[static_cast<std::size_t>(material.program)]);
    // glUniform works on the program in use, so this follows glUseProgram.
    if (material.program == ShaderProgram::PositionTextureColorAlphaTest) {
        glUniform1f(m_alphaTestUniform, m_alphaTestValue);
    }
    glBlendFunc(glFactor(material.blend.source), glFactor(material.blend.destination));
    setEnabled(GL_DEPTH_TEST, material.depthTest);
}

}  // namespace kavo
