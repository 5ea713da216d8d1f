/*
 * Draws lists of quads with one shader, one vertex buffer and one index buffer. `attach` sets up
 * the program, the buffers, the vertex attributes and the blending, and `draw` relies on finding
 * them still bound and enabled. Both the frame and off-screen textures go through `draw`, which
 * uploads all quads at once and then makes a call for each batch. Textures register themselves in
 * `m_textures`, so that a new context can be filled again and a lost one forgotten.
 */
#include "engine/render/Gpu.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kTexturePoint, kColor };

// `scale` is 2 divided by the picture's size, which maps 0 to -1 and the full size to 1. In a
// picture 480 wide, x = 240 gives 240 * 2 / 480 - 1 = 0, the middle.
constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 texturePoint;
    attribute vec4 color;
    uniform vec2 scale;
    varying vec2 point;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position * scale - 1.0, 0.0, 1.0);
        point = texturePoint;
        tint = color;
    })";

// Medium precision cannot tell the pixels of a large sheet apart.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 point;
    varying vec4 tint;
    void main() {
        gl_FragColor = texture2D(picture, point) * tint;
    })";

void addShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The program still holds the shader, so this merely lets it go along with the program. A
    // shader that did not compile shows up as a failed link.
    glDeleteShader(shader);
}

/// Zero, with an error in the log, when it cannot be built.
GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    addShader(program, GL_VERTEX_SHADER, kVertexShader);
    addShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations take effect at the next link, so they must be bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexturePoint, "texturePoint");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_TRUE)
        return program;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    log::error("[Gpu::attach] cannot build the shader: %s", reason.data());
    return 0;
}

/// Makes and binds the only two buffers there are. They last as long as the context.
void bindNewBuffers() {
    std::vector<GLushort> indices;
    // Two triangles share the diagonal from corner 0 to corner 2. The last index is 16383 * 4 + 3
    // = 65535, the largest that fits in 16 bits.
    for (int quad = 0; quad < DrawList::kMostQuadsInBatch; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    // Both stay bound: the attribute pointers and `glDrawElements` take their addresses as offsets
    // into them.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

// Indices start from zero in each batch, so the attributes are moved to its first quad instead.
// This is how quads beyond the reach of 16-bit indices get drawn.
void pointAtQuad(int quad) {
    using Vertex = DrawList::Vertex;
    const auto point = [=](GLuint attribute, GLint count, GLenum type, size_t offset) {
        // Colour bytes are normalised, so 255 reaches the shader as 1.0. The last argument is a
        // byte offset into the vertex buffer, not an address.
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<void*>(quad * sizeof(DrawList::Quad) + offset));
    };
    point(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    point(kTexturePoint, 2, GL_FLOAT, offsetof(Vertex, texturePoint));
    point(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

GLint whole(float pixels) {
    return static_cast<GLint>(std::lround(pixels));
}

void setScissor(const std::optional<Rect>& clip, Size size, const Rect& viewport) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Scissor boxes are in pixels. For a list of 480 by 320 in a viewport of 960 by 640 at (0,
    // 20), a clip of 100 by 50 at (10, 10) becomes 200 by 100 at (20, 40).
    const Transform toPixels{{viewport.width / size.width, 0.0f},
                             {0.0f, viewport.height / size.height},
                             viewport.origin()};
    const Rect box = toPixels.boundsOf(*clip);
    glEnable(GL_SCISSOR_TEST);
    // Edges are rounded rather than sizes, so clips that share an edge meet without a gap or an
    // overlap: 10.4 to 20.8 becomes 10 to 21.
    glScissor(whole(box.x), whole(box.y), whole(box.maxX()) - whole(box.x),
              whole(box.maxY()) - whole(box.y));
}

void clear(float opacity) {
    // The scissor also limits `glClear`, and the last batch drawn may have left one on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, opacity);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

void Gpu::attach() {
    // Names from an earlier context mean nothing in this one, so they are dropped without being
    // deleted. If the program cannot be built, the engine stays detached.
    detach();
    m_program = buildProgram();
    if (!isAttached())
        return;
    glUseProgram(m_program);
    m_scaleUniform = glGetUniformLocation(m_program, "scale");
    bindNewBuffers();
    for (const GLuint attribute : {kPosition, kTexturePoint, kColor})
        glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Adds the premultiplied source to what the source's opacity leaves of the ground. With an
    // opacity of zero the ground stays whole and the colour is added to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Needs `m_program` set, since `upload` makes no texture while the engine is detached.
    for (Texture* texture : m_textures)
        texture->upload();
    // Made after the loop, or it would be uploaded twice. In later contexts the loop restores it
    // with the others.
    if (!m_white)
        m_white = make<Texture>(Image{1, 1, {Rgba{}}});
}

void Gpu::detach() {
    m_program = 0;
    for (Texture* texture : m_textures)
        texture->m_glName = 0;
}

void Gpu::drawToFrame(const DrawList& list, const View& view) {
    if (!isAttached())
        return;
    // `glClear` ignores the viewport, so whatever the viewport leaves free of the frame turns
    // black too.
    clear(1.0f);
    draw(list, view.getViewport());
}

void Gpu::draw(const DrawList& list, const Rect& viewport) {
    const Size size = list.getSize();
    const std::vector<DrawList::Quad>& quads = list.getQuads();
    glViewport(whole(viewport.x), whole(viewport.y), whole(viewport.width), whole(viewport.height));
    glUniform2f(m_scaleUniform, 2.0f / size.width, 2.0f / size.height);
    // Replaces the whole store, so a list may be of any length.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(DrawList::Quad)),
                 quads.data(), GL_STREAM_DRAW);

    for (const DrawList::Batch& batch : list.getBatches()) {
        glBindTexture(GL_TEXTURE_2D, (batch.texture ? batch.texture : m_white)->m_glName);
        setScissor(batch.clip, size, viewport);
        pointAtQuad(batch.firstQuad);
        glDrawElements(GL_TRIANGLES, batch.quadCount * 6, GL_UNSIGNED_SHORT, nullptr);
    }
    // The error may come from any GL call since the last check, such as a texture's upload, and
    // not just from this method.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        log::error("OpenGL error 0x%04X in %s %s %d", error, "Gpu.cpp", "draw", __LINE__);
}

// Reads whichever framebuffer is bound, lowest row first.
Image Gpu::readPixels(int width, int height) {
    Image image{width, height, std::vector<Rgba>(static_cast<size_t>(width) * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

Image Gpu::readFrame(const View& view) const {
    if (!isAttached())
        return {};
    Image image = readPixels(whole(view.getFrameSize().width), whole(view.getFrameSize().height));
    // GL starts at the bottom, an `Image` at the top.
    image.flipRows();
    return image;
}

Texture* Gpu::drawToTexture(int width, int height, const std::function<void(DrawList&)>& paint) {
    if (!isAttached() || width <= 0 || height <= 0)
        return nullptr;
    // Has neither pixels nor a path, so its upload just reserves storage. It is deleted on return.
    const Texture canvas(Image{width, height, {}});
    DrawList list;
    list.reset(canvas.getSize());
    // Runs before the framebuffer is switched, so `paint` may itself make textures, even through
    // `drawToTexture`.
    paint(list);

    GLint hostsFramebuffer = 0;
    // The host may be drawing into a framebuffer other than 0, so the one to return to is asked
    // for.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &hostsFramebuffer);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvas.m_glName, 0);

    // The result is read back, so that it can be put into the next context too.
    Texture* result = nullptr;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        clear(0.0f);
        draw(list, Rect::at({}, canvas.getSize()));
        result = make<Texture>(readPixels(width, height));
    }
    // Comes before the deletion, which would otherwise bind framebuffer 0 in place of the host's.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(hostsFramebuffer));
    glDeleteFramebuffers(1, &framebuffer);
    return result;
}

} // namespace engine
