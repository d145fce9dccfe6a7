#include "swf/render_handler_ogles.h"

#include "engine/CCShader.h"
#include "engine/CCTexture2D.h"
#include "engine/GLState.h"
#include "engine/Mat4.h"
#include "swf/bitmap_decoder.h"
#include "swf/bitmap_info_cocos.h"
#include "swf/bitmap_info_ogl.h"
#include "swf/image/alpha.h"
#include "swf/image/rgb.h"
#include "swf/image/rgba.h"
#include "swf/movie_def_impl.h"
#include "swf/rgba.h"
#include "swf/text/cxform.h"
#include "swf/text/matrix.h"
#include "swf/text/rect.h"
#include "swf/video_handler_ogles.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace gameswf {

namespace ogles_detail {

float finite_or_zero(float v) { return std::isfinite(v) ? v : 0.0f; }

float clampf(float v, float lo, float hi)
{
    if (!std::isfinite(v))
        return 0.0f;
    return v < lo ? lo : (v > hi ? hi : v);
}

// Truncates toward zero and clamps to a colour byte; not a number gives 0.
uint8_t to_channel(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= 255.0f)
        return 255;
    return uint8_t(v);
}

int16_t saturate16(float v)
{
    if (!std::isfinite(v))
        return 0;
    v = std::trunc(v);
    if (v > 32767.0f)
        return 32767;
    if (v < -32768.0f)
        return -32768;
    return int16_t(v);
}

void matrix_floats(const matrix& m, float out[6])
{
    out[0] = m.m_[0][0];
    out[1] = m.m_[0][1];
    out[2] = m.m_[0][2];
    out[3] = m.m_[1][0];
    out[4] = m.m_[1][1];
    out[5] = m.m_[1][2];
}

// The 2 x 3 matrix (m00, m01, tx, m10, m11, ty) as a 4 x 4 column-major one
// with an identity z row and column.
cocos2d::Mat4 to_mat4(const float m[6])
{
    cocos2d::Mat4 r = cocos2d::Mat4::identity();
    r.m[0] = m[0];
    r.m[1] = m[3];
    r.m[4] = m[1];
    r.m[5] = m[4];
    r.m[12] = m[2];
    r.m[13] = m[5];
    return r;
}

void enable_blend(int32_t src, int32_t dst)
{
    glEnable(GL_BLEND);
    cocos2d::setBlendFunction(src, dst);
}

// Leaves the program after a draw: attributes off, program 0.
void finish_draw(int32_t position, int32_t texcoord)
{
    if (position >= 0)
        glDisableVertexAttribArray(GLuint(position));
    if (texcoord >= 0)
        glDisableVertexAttribArray(GLuint(texcoord));
    glUseProgram(0);
}

} // namespace ogles_detail

render_handler_ogles::render_handler_ogles() : blend_src(cocos2d::kGLOne), blend_dst(cocos2d::kGLOneMinusSrcAlpha) {}

render_handler_ogles::~render_handler_ogles() = default;

void render_handler_ogles::set_blend_factors(int32_t src, int32_t dst)
{
    blend_src = src;
    blend_dst = dst;
}

void render_handler_ogles::set_color_multiplier(float r, float g, float b, float a)
{
    color_multiplier[0] = r;
    color_multiplier[1] = g;
    color_multiplier[2] = b;
    color_multiplier[3] = a;
    multiplier_on = true;
}

void render_handler_ogles::set_bitmap_quads(bool on)
{
    bitmap_quads = on;
    for (auto& s : styles)
        s.quad = on;
}

bitmap_info* render_handler_ogles::create_bitmap_empty() { return new bitmap_info_ogl; }

bitmap_info* render_handler_ogles::create_bitmap_alpha(int width, int height, const uint8_t* coverage)
{
    if (width <= 0 || height <= 0 || !coverage)
        return new bitmap_info_ogl;
    std::unique_ptr<image::alpha> copy(new image::alpha(width, height));
    if (!copy || !copy->m_data)
        return new bitmap_info_ogl;
    for (int y = 0; y < height; ++y)
        std::memcpy(copy->m_data + size_t(y) * size_t(copy->m_pitch), coverage + size_t(y) * size_t(width), size_t(width));
    return new bitmap_info_ogl(width, height, copy.release());
}

namespace ogles_detail {

// A bitmap holding a row-by-row copy of the image; an empty one for no image
// or when the copy cannot be made.
template <class Image>
bitmap_info* bitmapOfCopy(const Image* im)
{
    if (!im || !im->m_data || im->m_width <= 0 || im->m_height <= 0)
        return new bitmap_info_ogl;
    std::unique_ptr<Image> copy(new Image(im->m_width, im->m_height));
    if (!copy || !copy->m_data)
        return new bitmap_info_ogl;
    const size_t row = size_t(std::min(copy->m_pitch, im->m_pitch));
    for (int y = 0; y < im->m_height; ++y)
        std::memcpy(copy->m_data + size_t(y) * size_t(copy->m_pitch), im->m_data + size_t(y) * size_t(im->m_pitch), row);
    return new bitmap_info_ogl(im->m_width, im->m_height, copy.release());
}

} // namespace ogles_detail

bitmap_info* render_handler_ogles::create_bitmap_rgb(const image::rgb* im)
{
    return ogles_detail::bitmapOfCopy(im);
}

bitmap_info* render_handler_ogles::create_bitmap_rgba(const image::rgba* im)
{
    return ogles_detail::bitmapOfCopy(im);
}

bitmap_info* render_handler_ogles::create_bitmap_from_image(const std::string& name,
                                                            const std::shared_ptr<cocos2d::CCImage>& image)
{
    return new bitmap_info_cocos(name, image);
}

video_handler* render_handler_ogles::create_video_handler() { return new video_handler_ogles; }

void render_handler_ogles::create_textures(movie_def_impl* def,
                                           std::vector<std::shared_ptr<cocos2d::CCTexture2D>>& kept)
{
    if (!def)
        return;
    for (int i = 0, n = def->bitmap_count(); i < n; ++i) {
        auto* bi = dynamic_cast<bitmap_info_cocos*>(def->bitmap_at(i));
        if (!bi)
            continue;
        // A bitmap drawn before this already made its texture at its first bind.
        if (!bi->texture)
            bi->make_texture();
        if (bi->texture)
            kept.push_back(bi->texture);
    }
}

void render_handler_ogles::reload_textures(movie_def_impl* def)
{
    if (!def)
        return;
    for (int i = 0, n = def->bitmap_count(); i < n; ++i) {
        if (auto* bi = dynamic_cast<bitmap_info_cocos*>(def->bitmap_at(i)))
            bi->reload_texture();
    }
}

bool render_handler_ogles::has_untextured_bitmaps(movie_def_impl* def)
{
    if (!def)
        return false;
    for (int i = 0, n = def->bitmap_count(); i < n; ++i) {
        if (!dynamic_cast<bitmap_info_cocos*>(def->bitmap_at(i)))
            return true;
    }
    return false;
}

void render_handler_ogles::begin_frame(uint32_t background, int, int, int, int, float x0, float x1, float y0,
                                       float y1)
{
    namespace od = ogles_detail;
    frame_extent[0] = od::finite_or_zero(std::fabs(x1 - x0));
    frame_extent[1] = od::finite_or_zero(std::fabs(y1 - y0));

    // x0..x1 and y0..y1 onto -1..1; an empty frame maps everything to 0.
    cocos2d::Mat4 ortho = cocos2d::Mat4::identity();
    const float w = x1 - x0, h = y1 - y0;
    ortho.m[0] = w != 0.0f ? od::finite_or_zero(2.0f / w) : 0.0f;
    ortho.m[5] = h != 0.0f ? od::finite_or_zero(2.0f / h) : 0.0f;
    ortho.m[10] = -1.0f;
    ortho.m[12] = w != 0.0f ? od::finite_or_zero(-(x0 + x1) / w) : 0.0f;
    ortho.m[13] = h != 0.0f ? od::finite_or_zero(-(y0 + y1) / h) : 0.0f;
    cocos2d::matrixMode(cocos2d::kGLModelView);
    cocos2d::pushMatrix();
    cocos2d::multMatrix(ortho);

    od::enable_blend(blend_src, blend_dst);

    const uint8_t a = uint8_t(background >> 24);
    if (a == 0)
        return;
    // Premultiplied, drawn with (one, one minus source alpha).
    const float af = float(a) / 255.0f;
    const float color[4] = {float(background & 0xFF) / 255.0f * af, float((background >> 8) & 0xFF) / 255.0f * af,
                            float((background >> 16) & 0xFF) / 255.0f * af, af};
    cocos2d::setDrawColor(color[0], color[1], color[2], color[3]);
    auto shader = cocos2d::useFillShader(true);
    if (!shader)
        return;
    const int32_t position = shader->getAttribLocation("vPosition");
    // "fillcolor" takes a colour per vertex: the same for all four.
    const int32_t vcolor = shader->getAttribLocation("vColor");
    if (vcolor >= 0) {
        glDisableVertexAttribArray(GLuint(vcolor));
        glVertexAttrib4fv(GLuint(vcolor), color);
    }
    const float corners[8] = {x0, y0, x1, y0, x0, y1, x1, y1};
    if (position >= 0) {
        glEnableVertexAttribArray(GLuint(position));
        glVertexAttribPointer(GLuint(position), 2, GL_FLOAT, GL_FALSE, 0, corners);
        od::enable_blend(cocos2d::kGLOne, cocos2d::kGLOneMinusSrcAlpha);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        ++cocos2d::GLState::instance().drawCalls;
        od::enable_blend(blend_src, blend_dst);
    }
    od::finish_draw(position, -1);
}

void render_handler_ogles::end_frame()
{
    cocos2d::matrixMode(cocos2d::kGLModelView);
    cocos2d::popMatrix();
    ogles_detail::enable_blend(cocos2d::kGLSrcAlpha, cocos2d::kGLOneMinusSrcAlpha);
}

void render_handler_ogles::set_matrix(const matrix& m)
{
    ogles_detail::matrix_floats(m, current_matrix);
    for (float& v : current_matrix)
        v = ogles_detail::finite_or_zero(v);
}

void render_handler_ogles::set_color_transform(const cxform& cx)
{
    for (int c = 0; c < 4; ++c) {
        color_transform[c * 2] = cx.m_[c][0];
        color_transform[c * 2 + 1] = cx.m_[c][1];
    }
    if (multiplier_on) {
        for (int c = 0; c < 4; ++c)
            color_transform[c * 2] = ogles_detail::finite_or_zero(color_transform[c * 2] * color_multiplier[c]);
    }
}

void render_handler_ogles::disable_fill(int side)
{
    if (side == 0 || side == 1)
        styles[side].mode = 0;
}

void render_handler_ogles::set_solid(style_state& style, const uint8_t in[4])
{
    for (int c = 0; c < 4; ++c)
        style.color[c] = ogles_detail::to_channel(
            std::trunc(color_transform[c * 2] * float(in[c]) + color_transform[c * 2 + 1]));
    style.mode = 1;
}

void render_handler_ogles::set_fill_color(int side, const rgba& color)
{
    if (side != 0 && side != 1)
        return;
    uint8_t in[4] = {color.r, color.g, color.b, color.a};
    if (multiplier_on) {
        for (int c = 0; c < 4; ++c)
            in[c] = ogles_detail::to_channel(std::trunc(float(in[c]) * color_multiplier[c]));
    }
    set_solid(styles[side], in);
}

void render_handler_ogles::set_line_color(uint32_t color)
{
    const uint8_t in[4] = {uint8_t(color), uint8_t(color >> 8), uint8_t(color >> 16), uint8_t(color >> 24)};
    set_solid(styles[line_style], in);
}

void render_handler_ogles::set_line_width(float width) { styles[line_style].width = width; }

void render_handler_ogles::disable_line() { styles[line_style].mode = 0; }

void render_handler_ogles::set_fill_bitmap(int side, bitmap_info* bi, const matrix& m, bool clamp, int)
{
    if (side != 0 && side != 1)
        return;
    style_state& s = styles[side];
    s.mode = clamp ? 3 : 2;
    s.bitmap = bi;
    ogles_detail::matrix_floats(m, s.bitmap_matrix);
    s.has_add = false;
    for (int c = 0; c < 4; ++c) {
        const float mult = ogles_detail::clampf(color_transform[c * 2], 0.0f, 1.0f);
        const float add = ogles_detail::clampf(color_transform[c * 2 + 1], -255.0f, 255.0f);
        s.color_transform[c * 2] = mult;
        s.color_transform[c * 2 + 1] = add;
        s.color[c] = ogles_detail::to_channel(std::trunc(mult * 255.0f));
        if (add > 1.0f)
            s.has_add = true;
    }
}

void render_handler_ogles::apply_style(style_state& s)
{
    s.drawable = true;
    if (s.mode == 0)
        return;
    cocos2d::setDrawColor(float(s.color[0]) / 255.0f, float(s.color[1]) / 255.0f, float(s.color[2]) / 255.0f,
                          float(s.color[3]) / 255.0f);
    if (s.mode == 1 || !s.bitmap)
        return;
    const float* ct = s.color_transform;
    cocos2d::setDrawColor(ct[0] * ct[6], ct[2] * ct[6], ct[4] * ct[6], ct[6]);
    s.bitmap->bind_uploading();
    const int w = s.bitmap->get_width();
    const int h = s.bitmap->get_height();
    // A bitmap without size (an empty one, or one whose texture could not
    // be made) has no texture coordinates: it is not drawn.
    if (w <= 0 || h <= 0) {
        s.drawable = false;
        return;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const float* bm = s.bitmap_matrix;
    const float fw = float(w), fh = float(h);
    s.texgen_s[0] = bm[0] / fw;
    s.texgen_s[1] = bm[1] / fw;
    s.texgen_s[2] = 0.0f;
    s.texgen_s[3] = bm[2] / fw;
    s.texgen_t[0] = bm[3] / fh;
    s.texgen_t[1] = bm[4] / fh;
    s.texgen_t[2] = 0.0f;
    s.texgen_t[3] = bm[5] / fh;
    if (s.quad) {
        // The shape points whose (s, t) are the quad's corners.
        const float a = s.texgen_s[0], b = s.texgen_s[1], c = s.texgen_t[0], d = s.texgen_t[1];
        const float det = a * d - b * c;
        for (int i = 0; i < 4; ++i) {
            const float us = s.quad_uv[i * 2] - s.texgen_s[3];
            const float vt = s.quad_uv[i * 2 + 1] - s.texgen_t[3];
            const float x = det != 0.0f ? (d * us - b * vt) / det : 0.0f;
            const float y = det != 0.0f ? (a * vt - c * us) / det : 0.0f;
            s.quad_coords[i * 2] = ogles_detail::saturate16(x);
            s.quad_coords[i * 2 + 1] = ogles_detail::saturate16(y);
        }
    }
}

void render_handler_ogles::draw_styled_mesh(uint32_t primitive, const int16_t* coords, int vertex_count)
{
    namespace od = ogles_detail;
    if (!coords || vertex_count <= 0)
        return;
    style_state& s = styles[fill_side_0];
    apply_style(s);
    const bool bitmap = s.mode == 2 || s.mode == 3;
    // A bitmap fill without a bitmap, or with one of size 0, draws nothing.
    if (bitmap && (!s.bitmap || !s.drawable))
        return;

    cocos2d::matrixMode(cocos2d::kGLModelView);
    cocos2d::pushMatrix();
    cocos2d::multMatrix(od::to_mat4(current_matrix));

    if (!bitmap) {
        auto shader = cocos2d::useFillShader(false);
        const int32_t position = shader ? shader->getAttribLocation("vPosition") : -1;
        if (position >= 0) {
            glEnableVertexAttribArray(GLuint(position));
            glVertexAttribPointer(GLuint(position), 2, GL_SHORT, GL_FALSE, 4, coords);
            od::enable_blend(cocos2d::kGLSrcAlpha, cocos2d::kGLOneMinusSrcAlpha);
            glDrawArrays(GLenum(primitive), 0, vertex_count);
            ++cocos2d::GLState::instance().drawCalls;
            od::enable_blend(blend_src, blend_dst);
        }
        od::finish_draw(position, -1);
        cocos2d::popMatrix();
        return;
    }

    // Quad mode (set for the handler and every style together) draws the
    // four corners of the bitmap instead of the shape's vertices.
    const int16_t* positions = s.quad ? s.quad_coords : coords;
    const float* uv = s.quad_uv;
    int count = vertex_count;
    if (s.quad) {
        count = 4;
        primitive = GL_TRIANGLE_STRIP;
    }
    if (!s.quad) {
        // The texture coordinates go into a buffer kept between draws, so a
        // frame of cached shapes allocates nothing once it has grown.
        const size_t needed = size_t(vertex_count) * 2;
        if (texcoords.size() < needed) {
            try {
                texcoords.resize(needed);
            } catch (const std::bad_alloc&) {
                cocos2d::popMatrix();
                return;
            }
        }
        float* generated = texcoords.data();
        for (int i = 0; i < vertex_count; ++i) {
            const float x = coords[i * 2], y = coords[i * 2 + 1];
            generated[size_t(i) * 2] = s.texgen_s[0] * x + s.texgen_s[1] * y + s.texgen_s[3];
            generated[size_t(i) * 2 + 1] = s.texgen_t[0] * x + s.texgen_t[1] * y + s.texgen_t[3];
        }
        uv = generated;
    }
    auto shader = cocos2d::useTextureShader(false);
    const int32_t position = shader ? shader->getAttribLocation("vPosition") : -1;
    const int32_t texcoord = shader ? shader->getAttribLocation("vTexCoord") : -1;
    if (position >= 0 && texcoord >= 0) {
        glEnableVertexAttribArray(GLuint(position));
        glVertexAttribPointer(GLuint(position), 2, GL_SHORT, GL_FALSE, 4, positions);
        glEnableVertexAttribArray(GLuint(texcoord));
        glVertexAttribPointer(GLuint(texcoord), 2, GL_FLOAT, GL_FALSE, 0, uv);
        od::enable_blend(blend_src, blend_dst);
        glDrawArrays(GLenum(primitive), 0, count);
        ++cocos2d::GLState::instance().drawCalls;
        if (s.has_add) {
            const float* ct = s.color_transform;
            const float add[4] = {ct[1] / 255.0f, ct[3] / 255.0f, ct[5] / 255.0f, ct[7] / 255.0f};
            shader->setUniform("Color", add, 4);
            od::enable_blend(cocos2d::kGLOne, cocos2d::kGLOne);
            glDrawArrays(GLenum(primitive), 0, count);
            ++cocos2d::GLState::instance().drawCalls;
            od::enable_blend(blend_src, blend_dst);
        }
    }
    od::finish_draw(position, texcoord);
    cocos2d::popMatrix();
}

void render_handler_ogles::draw_triangle_strip(const int16_t* coords, int vertex_count)
{
    draw_styled_mesh(GL_TRIANGLE_STRIP, coords, vertex_count);
}

void render_handler_ogles::draw_triangles(const int16_t* coords, int vertex_count)
{
    draw_styled_mesh(GL_TRIANGLES, coords, vertex_count);
}

void render_handler_ogles::draw_polyline(const int16_t* coords, int vertex_count)
{
    namespace od = ogles_detail;
    if (!coords || vertex_count <= 0)
        return;
    style_state& s = styles[line_style];
    apply_style(s);
    const float* m = current_matrix;
    const float scale = std::fabs(std::sqrt(m[0] * m[0] + m[3] * m[3])) + std::fabs(std::sqrt(m[1] * m[1] + m[4] * m[4]));
    float pixels = scale * s.width * 0.5f / 20.0f;
    if (!(pixels >= 1.0f))
        pixels = 1.0f;
    glLineWidth(pixels);

    cocos2d::matrixMode(cocos2d::kGLModelView);
    cocos2d::pushMatrix();
    cocos2d::multMatrix(od::to_mat4(current_matrix));
    auto shader = cocos2d::useFillShader(false);
    const int32_t position = shader ? shader->getAttribLocation("vPosition") : -1;
    if (position >= 0) {
        glEnableVertexAttribArray(GLuint(position));
        glVertexAttribPointer(GLuint(position), 2, GL_SHORT, GL_FALSE, 4, coords);
        // Line colours are straight, as solid fills are.
        od::enable_blend(cocos2d::kGLSrcAlpha, cocos2d::kGLOneMinusSrcAlpha);
        glDrawArrays(GL_LINE_STRIP, 0, vertex_count);
        ++cocos2d::GLState::instance().drawCalls;
        od::enable_blend(blend_src, blend_dst);
    }
    od::finish_draw(position, -1);
    cocos2d::popMatrix();
}

void render_handler_ogles::draw_bitmap_quad(const matrix& mat, bitmap_info* bi, const rect& coords, const rect& uv,
                                            uint32_t color)
{
    namespace od = ogles_detail;
    if (!bi)
        return;
    bi->bind_uploading();
    // The tint is straight; the texture is premultiplied.
    const float a = float(color >> 24) / 255.0f;
    cocos2d::setDrawColor(float(color & 0xFF) / 255.0f * a, float((color >> 8) & 0xFF) / 255.0f * a,
                          float((color >> 16) & 0xFF) / 255.0f * a, a);
    float corners[8];
    mat.transform(coords.m_x_min, coords.m_y_min, &corners[0], &corners[1]);
    mat.transform(coords.m_x_max, coords.m_y_min, &corners[2], &corners[3]);
    mat.transform(coords.m_x_min, coords.m_y_max, &corners[4], &corners[5]);
    corners[6] = corners[2] + corners[4] - corners[0];
    corners[7] = corners[3] + corners[5] - corners[1];
    const float texcoords[8] = {uv.m_x_min, uv.m_y_min, uv.m_x_max, uv.m_y_min,
                                uv.m_x_min, uv.m_y_max, uv.m_x_max, uv.m_y_max};
    auto shader = cocos2d::useTextureShader(false);
    const int32_t position = shader ? shader->getAttribLocation("vPosition") : -1;
    const int32_t texcoord = shader ? shader->getAttribLocation("vTexCoord") : -1;
    if (position >= 0 && texcoord >= 0) {
        glEnableVertexAttribArray(GLuint(position));
        glVertexAttribPointer(GLuint(position), 2, GL_FLOAT, GL_FALSE, 0, corners);
        glEnableVertexAttribArray(GLuint(texcoord));
        glVertexAttribPointer(GLuint(texcoord), 2, GL_FLOAT, GL_FALSE, 0, texcoords);
        od::enable_blend(blend_src, blend_dst);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        ++cocos2d::GLState::instance().drawCalls;
    }
    od::finish_draw(position, texcoord);
}

void render_handler_ogles::set_smoothing(bool on) { smoothing = on; }

bool render_handler_ogles::test_stencil(const rect&, int) { return false; }

void render_handler_ogles::begin_mask()
{
    if (mask_depth == 0) {
        glEnable(GL_STENCIL_TEST);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, mask_depth, 0xFF);
    ++mask_depth;
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
}

void render_handler_ogles::end_mask()
{
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, mask_depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void render_handler_ogles::clear_masks()
{
    mask_depth = 0;
    glDisable(GL_STENCIL_TEST);
}

void render_handler_ogles::set_cursor_kind(int) {}

bool render_handler_ogles::is_rect_visible(const rect& r)
{
    return r.m_x_max >= 0.0f && r.m_x_min <= frame_extent[0] && r.m_y_max >= 0.0f && r.m_y_min <= frame_extent[1];
}

void render_handler_ogles::prepare()
{
    // Loading threads bound bitmap sizes by the largest texture side but
    // must not ask GL for it: it is recorded here, on the main thread.
    bitmap_decoder::set_max_texture_side(cocos2d::textureLimits().maxTextureSize);
}

} // namespace gameswf
