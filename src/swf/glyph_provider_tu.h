#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "swf/glyph_entity.h"
#include "swf/glyph_provider.h"
#include "swf/swf_string.h"

namespace gameswf {

// The glyph provider that rasterises outlines itself: a glyph is filled at
// twice its size into a 192 x 192 coverage buffer, reduced 2:1 into the top
// left 96 x 96 of a 128 x 128 alpha bitmap and kept for as long as the
// provider lives. Fonts are found by name without regard to case.
class glyph_provider_tu : public glyph_provider {
public:
    static constexpr int RENDER_SIZE = 192;
    static constexpr int OUTPUT_SIZE = 128;

    glyph_provider_tu();
    ~glyph_provider_tu() override;

    bitmap_info* get_glyph(shape_character_def* outline, uint16_t code, const swf_string& font_name, bool bold,
                           bool italic, int size, int units_per_em, float* uv, int* tag) override;

    // The cache key: the full pixel size, the style (italic + 2 x bold) and
    // the code.
    static uint64_t glyph_key(int size, bool bold, bool italic, uint16_t code);
    // Glyphs cached under a font name (any case), 0 when it has none.
    int cached_glyph_count(const swf_string& font_name) const;
    int face_count() const { return static_cast<int>(faces_.size()); }

private:
    using face = std::unordered_map<uint64_t, smart_ptr<glyph_entity>>;

    std::unordered_map<swf_string, face, swf_string_hash_nocase, swf_string_equal_nocase> faces_;
    std::vector<uint8_t> render_buffer_;
    std::vector<uint8_t> output_buffer_;
};

} // namespace gameswf
