#include "swf/glyph_provider_tu.h"

#include <cmath>

#include "swf/bogus_bi.h"
#include "swf/draw_into_software_buffer.h"
#include "swf/render_handler.h"
#include "swf/shape/shape_character_def.h"

namespace gameswf {

namespace {

smart_ptr<glyph_provider>& installedGlyphProvider()
{
    static smart_ptr<glyph_provider> provider;
    return provider;
}

} // namespace

glyph_provider* get_glyph_provider()
{
    return installedGlyphProvider().get();
}

void set_glyph_provider(glyph_provider* provider)
{
    installedGlyphProvider() = provider;
}

glyph_provider_tu::glyph_provider_tu()
    : render_buffer_(static_cast<size_t>(RENDER_SIZE * RENDER_SIZE), 0)
    , output_buffer_(static_cast<size_t>(OUTPUT_SIZE * OUTPUT_SIZE), 0)
{
    faces_.max_load_factor(1.0f);
}

glyph_provider_tu::~glyph_provider_tu() = default;

uint64_t glyph_provider_tu::glyph_key(int size, bool bold, bool italic, uint16_t code)
{
    const uint64_t style = (italic ? 1u : 0u) + (bold ? 2u : 0u);
    return static_cast<uint64_t>(static_cast<uint32_t>(size)) << 24 | style << 16 | code;
}

int glyph_provider_tu::cached_glyph_count(const swf_string& font_name) const
{
    auto it = faces_.find(font_name);
    return it == faces_.end() ? 0 : static_cast<int>(it->second.size());
}

bitmap_info* glyph_provider_tu::get_glyph(shape_character_def* outline, uint16_t code, const swf_string& font_name,
                                          bool bold, bool italic, int size, int units_per_em, float* uv, int* tag)
{
    if (outline == nullptr || !outline->is_instance_of(character_def::CHARACTER_DEFINITION) || size <= 0 ||
        units_per_em <= 0) {
        return nullptr;
    }
    auto face_it = faces_.find(font_name);
    if (face_it == faces_.end()) {
        face_it = faces_.emplace(font_name, face()).first;
        face_it->second.max_load_factor(1.0f);
    }
    face& glyphs = face_it->second;
    const uint64_t key = glyph_key(size, bold, italic, code);
    auto hit = glyphs.find(key);
    if (hit == glyphs.end()) {
        std::fill(render_buffer_.begin(), render_buffer_.end(), 0);
        const rect bounds = compute_path_bounds(outline->paths);
        // One em spans 2 x size render pixels; the outline's top-left bound
        // lands on pixel (0, 0).
        const float scale = 2.0f * static_cast<float>(size) / static_cast<float>(units_per_em);
        float tx = -bounds.m_x_min * scale;
        float ty = -bounds.m_y_min * scale;
        if (!std::isfinite(tx)) {
            tx = 0.0f;
        }
        if (!std::isfinite(ty)) {
            ty = 0.0f;
        }
        draw_into_software_buffer drawer(render_buffer_.data(), RENDER_SIZE, scale, tx, scale, ty);
        outline->tesselate_to_trapezoids(&drawer, 0.5f);

        std::fill(output_buffer_.begin(), output_buffer_.end(), 0);
        for (int j = 0; j < RENDER_SIZE / 2; ++j) {
            const uint8_t* r0 = render_buffer_.data() + static_cast<size_t>(2 * j) * RENDER_SIZE;
            const uint8_t* r1 = r0 + RENDER_SIZE;
            uint8_t* out = output_buffer_.data() + static_cast<size_t>(j) * OUTPUT_SIZE;
            for (int k = 0; k < RENDER_SIZE / 2; ++k) {
                out[k] = static_cast<uint8_t>((r0[2 * k] + r0[2 * k + 1] + r1[2 * k] + r1[2 * k + 1]) >> 2);
            }
        }

        smart_ptr<glyph_entity> entity = new glyph_entity();
        if (s_render_handler != nullptr) {
            entity->bitmap = s_render_handler->create_bitmap_alpha(OUTPUT_SIZE, OUTPUT_SIZE, output_buffer_.data());
        } else {
            entity->bitmap = new render::bogus_bi();
        }
        // The glyph origin's place in the texture, in texture widths.
        const float texture_units = static_cast<float>(units_per_em) * OUTPUT_SIZE / static_cast<float>(size);
        entity->uv[0] = -bounds.m_x_min / texture_units;
        entity->uv[1] = 1.0f;
        entity->uv[2] = -bounds.m_y_min / texture_units;
        entity->uv[3] = 1.0f;
        entity->tag = 0;
        hit = glyphs.emplace(key, entity).first;
    }
    const glyph_entity& entity = *hit->second;
    if (uv != nullptr) {
        for (int i = 0; i < 4; ++i) {
            uv[i] = entity.uv[i];
        }
    }
    if (tag != nullptr) {
        *tag = entity.tag;
    }
    return entity.bitmap.get();
}

} // namespace gameswf
