#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "swf/character_def.h"
#include "swf/script/smart_ptr.h"
#include "swf/swf_string.h"

namespace gameswf {

class shape_character_def;
class swf_stream;

// A SWF font: glyph outlines in font units, the character-code table, style
// flags, layout metrics, kerning pairs and alignment zones, filled by the
// font tags.
class font : public character_def {
public:
    // One alignment zone of a glyph: coordinate and range, font units.
    struct zone_data {
        float coordinate = 0.0f;
        float range = 0.0f;
    };
    struct zone_record {
        std::vector<zone_data> zones;
        bool mask_y = false;
        bool mask_x = false;
    };

    explicit font(const weak_ptr<player>& owner_player);
    ~font() override;

    bool is_instance_of(int class_id) const override;
    // Fonts keep nothing in the movie cache.
    void write_cache(swf_file* out, int options) override;
    void read_cache(swf_file* in) override;

    // Reads one code per glyph (16 bits with wide_codes, else 8), each
    // mapping to its glyph index; a code given twice keeps its last glyph.
    // Stops at the end of the open tag.
    void read_code_table(swf_stream* in);

    // The glyph of a character code, -1 when the font has none.
    int glyph_index(uint16_t code) const;
    // The outline of a glyph; none for an index outside the glyphs or an
    // empty entry.
    shape_character_def* glyph_shape(int index) const;
    // The kerning adjustment of a pair of codes, 0 when none is given.
    float kerning_adjustment(uint16_t code1, uint16_t code2) const;
    // Font units per em of the glyph outlines: 1024 for movies before SWF 8,
    // 20480 from SWF 8 on.
    int units_per_em() const { return movie_version < 8 ? 1024 : 20480; }

    static uint32_t kerning_key(uint16_t code1, uint16_t code2) { return uint32_t(code1) << 16 | code2; }

    std::vector<smart_ptr<shape_character_def>> glyphs;
    swf_string name;
    // The SWF version of the movie whose tag defined the font (kept as a
    // value, so the font never reaches into a movie that has gone).
    int movie_version = 0;
    bool small_text = false;
    bool shift_jis = false;
    bool ansi = true;
    bool italic = false;
    bool bold = false;
    bool wide_codes = false;
    std::unordered_map<uint16_t, int> code_table;
    float ascent = 0.0f;
    float descent = 0.0f;
    float leading = 0.0f;
    std::vector<float> advance_table;
    std::unordered_map<uint32_t, float> kerning;
    int csm_table_hint = 0;
    std::vector<zone_record> zone_table;
};

} // namespace gameswf
