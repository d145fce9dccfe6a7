#include "swf/bitmap_info_ogl.h"

#include "engine/GLState.h"
#include "swf/image/image_base.h"

#include <GL/gl.h>

#include <memory>
#include <new>

namespace gameswf {

bitmap_info_ogl::bitmap_info_ogl() = default;

bitmap_info_ogl::bitmap_info_ogl(int w, int h, image::image_base* pixels) : width(w), height(h), image(pixels) {}

bitmap_info_ogl::~bitmap_info_ogl()
{
    // Textures exist only once bound on the main thread; a bitmap that was
    // never bound (one dropped by a loading thread) makes no GL call.
    if (texture != 0 && cocos2d::hasGLContext()) {
        const GLuint name = texture;
        glDeleteTextures(1, &name);
        cocos2d::bindTexture2D(0);
    }
}

namespace ogl_bitmap_detail {

// The texture's pixels in the renderer's premultiplied convention: coverage
// becomes white of that coverage; colour pixels arrive premultiplied.
struct upload_pixels {
    GLenum format = GL_RGBA;
    GLint alignment = 1;
    const uint8_t* data = nullptr;
    std::unique_ptr<uint8_t[]> converted;
};

bool prepare_upload(const image::image_base& im, upload_pixels& out)
{
    const uint64_t w = uint64_t(im.m_width > 0 ? im.m_width : 0);
    const uint64_t h = uint64_t(im.m_height > 0 ? im.m_height : 0);
    if (w == 0 || h == 0 || !im.m_data)
        return false;
    switch (im.m_kind) {
    case image::image_base::k_rgb:
        out.format = GL_RGB;
        out.alignment = 4; // rows are padded to 4 bytes
        out.data = im.m_data;
        return true;
    case image::image_base::k_rgba:
        // Handed over premultiplied (the gradient ramps are made so).
        out.format = GL_RGBA;
        out.data = im.m_data;
        return true;
    case image::image_base::k_alpha: {
        out.format = GL_LUMINANCE_ALPHA;
        out.converted.reset(new (std::nothrow) uint8_t[w * h * 2]);
        if (!out.converted)
            return false;
        for (uint64_t y = 0; y < h; ++y) {
            const uint8_t* src = im.m_data + y * uint64_t(im.m_pitch);
            uint8_t* dst = out.converted.get() + y * w * 2;
            for (uint64_t x = 0; x < w; ++x)
                dst[x * 2] = dst[x * 2 + 1] = src[x];
        }
        out.data = out.converted.get();
        return true;
    }
    default:
        return false;
    }
}

} // namespace ogl_bitmap_detail

void bitmap_info_ogl::bind_uploading()
{
    if (texture != 0) {
        bind();
        return;
    }
    if (!image)
        return;
    ogl_bitmap_detail::upload_pixels px;
    if (ogl_bitmap_detail::prepare_upload(*image, px)) {
        GLuint name = 0;
        glGenTextures(1, &name);
        texture = name;
        cocos2d::bindTexture2D(int32_t(texture));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        width = image->m_width;
        height = image->m_height;
        GLint previous = 4;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &previous);
        glPixelStorei(GL_UNPACK_ALIGNMENT, px.alignment);
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(px.format), width, height, 0, px.format, GL_UNSIGNED_BYTE, px.data);
        glPixelStorei(GL_UNPACK_ALIGNMENT, previous);
    }
    image.reset();
}

void bitmap_info_ogl::bind()
{
    if (texture != 0)
        cocos2d::bindTexture2D(int32_t(texture));
}

const uint8_t* bitmap_info_ogl::get_pixels() const { return image ? image->m_data : nullptr; }

int bitmap_info_ogl::get_bytes_per_pixel() const
{
    if (!image)
        return 0;
    switch (image->m_kind) {
    case image::image_base::k_rgb: return 3;
    case image::image_base::k_rgba: return 4;
    case image::image_base::k_alpha: return 1;
    default: return 0;
    }
}

} // namespace gameswf
