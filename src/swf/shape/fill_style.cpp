#include "swf/shape/fill_style.h"

#include <cmath>
#include <cstring>

#include "swf/bitmap_info.h"
#include "swf/bogus_bi.h"
#include "swf/character_def.h"
#include "swf/image/rgba.h"
#include "swf/movie_definition_sub.h"
#include "swf/render_handler.h"
#include "swf/swf_stream.h"
#include "swf/text/matrix.h"

namespace gameswf {

namespace {

rgba readFillStyleColor(swf_stream* in, int tag_code)
{
    rgba c;
    c.r = in->read_u8();
    c.g = in->read_u8();
    c.b = in->read_u8();
    c.a = tag_code >= 23 ? in->read_u8() : 255;
    return c;
}

// Ramp pixels are made premultiplied: the renderer takes every RGBA image
// it is handed in that convention and blends with one, one minus source
// alpha.
void putRampPixel(uint8_t* p, const rgba& c)
{
    p[0] = uint8_t((unsigned(c.r) * c.a + 127) / 255);
    p[1] = uint8_t((unsigned(c.g) * c.a + 127) / 255);
    p[2] = uint8_t((unsigned(c.b) * c.a + 127) / 255);
    p[3] = c.a;
}

// Hands a ramp to the render handler, which copies the pixels; without one
// the ramp is an empty bitmap.
bitmap_info* makeRampBitmap(int width, int height, const std::vector<uint8_t>& pixels)
{
    if (s_render_handler == nullptr) {
        return new render::bogus_bi();
    }
    image::rgba im(width, height);
    for (int y = 0; y < height; ++y) {
        std::memcpy(im.scanline(y), &pixels[size_t(y) * size_t(width) * 4], size_t(width) * 4);
    }
    return s_render_handler->create_bitmap_rgba(&im);
}

}  // namespace

matrix fill_style::gradient_space(const matrix& m, bool radial)
{
    matrix inv;
    make_inverse(&inv, m);
    const float s = radial ? 1.0f / 512.0f : 1.0f / 128.0f;
    const float tx = radial ? 32.0f : 128.0f;
    const float ty = radial ? 32.0f : 0.0f;
    matrix g(s * inv.m_[0][0], s * inv.m_[0][1], s * inv.m_[0][2] + tx, s * inv.m_[1][0], s * inv.m_[1][1],
             s * inv.m_[1][2] + ty);
    for (auto& row : g.m_) {
        for (float& v : row) {
            if (!std::isfinite(v)) {
                v = 0.0f;
            }
        }
    }
    return g;
}

void read_gradient_entry(gradient_entry* entry, swf_stream* in, int tag_code)
{
    entry->ratio = in->read_u8();
    entry->color = readFillStyleColor(in, tag_code);
}

fill_style::fill_style() = default;
fill_style::~fill_style() = default;
fill_style::fill_style(const fill_style& other) = default;
fill_style& fill_style::operator=(const fill_style& other) = default;

void fill_style::read_fill_record(swf_stream* in, int tag_code, movie_definition_sub* definition)
{
    type = in->read_u8();
    if (type == SOLID) {
        color = readFillStyleColor(in, tag_code);
        return;
    }
    if (type == LINEAR_GRADIENT || type == RADIAL_GRADIENT) {
        matrix m;
        load_matrix(&m, in);
        gradient_matrix = gradient_space(m, type == RADIAL_GRADIENT);
        const int count = in->read_u8() & 0x0F;
        gradients.assign(size_t(count), gradient_entry());
        for (auto& e : gradients) {
            read_gradient_entry(&e, in, tag_code);
        }
        if (!gradients.empty()) {
            color = gradients[0].color;
        }
        // A definition that builds no images while loading gets an empty
        // bitmap; otherwise the ramp is made now (pixels only: its texture is
        // made on the main thread when first drawn).
        bitmap_info* bi = nullptr;
        if (definition != nullptr && definition->get_bitmap_mode() != 0) {
            bi = s_render_handler != nullptr ? s_render_handler->create_bitmap_empty() : new render::bogus_bi();
        } else {
            bi = make_gradient_image();
        }
        gradient_bitmap = bi;
        if (definition != nullptr && bi != nullptr) {
            definition->append_bitmap(bi);
        }
        return;
    }
    if (type == FOCAL_GRADIENT) {
        // Read so that the next record starts at the right place; not drawn.
        matrix m;
        load_matrix(&m, in);
        const int count = in->read_u8() & 0x0F;
        for (int i = 0; i < count * 5; ++i) {
            in->read_u8();
        }
        in->read_u16();
        return;
    }
    if (type >= BITMAP_REPEAT && type <= BITMAP_CLIP_HARD) {
        const int id = in->read_u16();
        bitmap_character = definition != nullptr ? definition->lookup_bitmap_character(id) : nullptr;
        matrix m;
        load_matrix(&m, in);
        make_inverse(&bitmap_matrix, m);
    }
}

rgba fill_style::sample_gradient(int ratio) const
{
    const size_t n = gradients.size();
    if (n == 0) {
        return color;
    }
    if (ratio < gradients[0].ratio) {
        return gradients[0].color;
    }
    size_t i = 1;
    while (i < n && ratio > gradients[i].ratio) {
        ++i;
    }
    if (i >= n) {
        return gradients[n - 1].color;
    }
    const gradient_entry& p = gradients[i - 1];
    const gradient_entry& q = gradients[i];
    float t = 0.0f;
    if (q.ratio != p.ratio) {
        t = float(ratio - p.ratio) / float(q.ratio - p.ratio);
    }
    auto mix = [t](uint8_t a, uint8_t b) { return uint8_t(int(float(a) + t * float(int(b) - int(a)) + 0.5f)); };
    rgba c;
    c.r = mix(p.color.r, q.color.r);
    c.g = mix(p.color.g, q.color.g);
    c.b = mix(p.color.b, q.color.b);
    c.a = mix(p.color.a, q.color.a);
    return c;
}

bitmap_info* fill_style::make_gradient_image() const
{
    if (gradients.empty()) {
        return nullptr;
    }
    if (type == LINEAR_GRADIENT) {
        std::vector<uint8_t> pixels(256 * 4);
        for (int x = 0; x < 256; ++x) {
            putRampPixel(&pixels[size_t(x) * 4], sample_gradient(x));
        }
        return makeRampBitmap(256, 1, pixels);
    }
    if (type == RADIAL_GRADIENT) {
        const int size = 64;
        const float c = (size - 1) * 0.5f;
        std::vector<uint8_t> pixels(size_t(size) * size * 4);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const float dy = (float(y) - c) / c;
                const float dx = (float(x) - c) / c;
                int ratio = int(std::floor(std::sqrt(dy * dy + dx * dx) * 255.5f));
                if (ratio > 255) {
                    ratio = 255;
                }
                putRampPixel(&pixels[(size_t(y) * size + size_t(x)) * 4], sample_gradient(ratio));
            }
        }
        return makeRampBitmap(size, size, pixels);
    }
    return nullptr;
}

void fill_style::select_fill(int side, int extra) const
{
    if (type == SOLID) {
        if (s_render_handler != nullptr) {
            s_render_handler->set_fill_color(side, color);
        }
        return;
    }
    if (type == LINEAR_GRADIENT || type == RADIAL_GRADIENT) {
        // A ramp without stops has no colour to show.
        if (gradients.empty()) {
            return;
        }
        if (gradient_bitmap == nullptr) {
            gradient_bitmap = make_gradient_image();
        }
        if (s_render_handler != nullptr && gradient_bitmap != nullptr) {
            s_render_handler->set_fill_bitmap(side, gradient_bitmap.get(), gradient_matrix, true, extra);
        }
        return;
    }
    if (type >= BITMAP_REPEAT && type <= BITMAP_CLIP_HARD && bitmap_character != nullptr) {
        bitmap_info* bi = bitmap_character->get_bitmap_info();
        if (bi != nullptr && s_render_handler != nullptr) {
            const bool clamp = type == BITMAP_CLIP || type == BITMAP_CLIP_HARD;
            s_render_handler->set_fill_bitmap(side, bi, bitmap_matrix, clamp, extra);
        }
    }
}

}  // namespace gameswf
