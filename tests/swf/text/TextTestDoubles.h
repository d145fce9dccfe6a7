#pragma once

// Doubles for the text tests: a font of squares built in memory, a render
// handler that records glyph drawing, a glyph provider that counts its
// calls, and a field maker.

#include <map>
#include <string>
#include <vector>

#include "swf/bitmap_info.h"
#include "swf/glyph_provider.h"
#include "swf/render_handler.h"
#include "swf/rgba.h"
#include "swf/script/player.h"
#include "swf/script/smart_ptr.h"
#include "swf/text/font.h"
#include "swf/text/matrix.h"
#include "swf/text/rect.h"

namespace text_test {

// A font of the given codes, glyph i for code codes[i], each advancing
// `advance` units of an em of 1024, with no outlines.
inline gameswf::smart_ptr<gameswf::font> memoryFont(gameswf::player* p, const std::string& codes,
                                                    float advance = 1024.0f, const char* name = "Memory")
{
    gameswf::smart_ptr<gameswf::font> f(new gameswf::font(gameswf::weak_ptr<gameswf::player>(p)));
    f->name = name;
    for (size_t i = 0; i < codes.size(); ++i) {
        f->code_table[uint8_t(codes[i])] = int(i);
        f->advance_table.push_back(advance);
        f->glyphs.push_back(nullptr);
    }
    return f;
}

class SizedBitmap : public gameswf::bitmap_info {
public:
    int get_width() const override { return 128; }
    int get_height() const override { return 128; }
};

// Counts its calls per (code, size) and answers one bitmap for all.
class CountingProvider : public gameswf::glyph_provider {
public:
    gameswf::bitmap_info* get_glyph(gameswf::shape_character_def* outline, uint16_t code, const gameswf::swf_string&,
                                    bool, bool, int size, int, float* uv, int*) override
    {
        ++calls;
        ++perGlyph[std::to_string(code) + "@" + std::to_string(size)];
        if (outline == nullptr) {
            return nullptr;
        }
        if (uv != nullptr) {
            uv[0] = 0.1f;
            uv[1] = 1.0f;
            uv[2] = 0.5f;
            uv[3] = 1.0f;
        }
        return bitmap.get();
    }
    int calls = 0;
    std::map<std::string, int> perGlyph;
    gameswf::smart_ptr<SizedBitmap> bitmap{new SizedBitmap};
};

// Records quads, polylines and triangle strips.
class GlyphRecorder : public gameswf::render_handler {
public:
    void draw_bitmap_quad(const gameswf::matrix& m, gameswf::bitmap_info*, const gameswf::rect& coords,
                          const gameswf::rect&, uint32_t color) override
    {
        float x = 0;
        float y = 0;
        m.transform(coords.m_x_min, coords.m_y_min, &x, &y);
        quads.push_back({x, y});
        quadColors.push_back(color);
    }
    void draw_polyline(const int16_t*, int count) override { polylines.push_back(count); }
    void draw_triangle_strip(const int16_t*, int count) override { strips.push_back(count); }
    void draw_triangles(const int16_t*, int count) override { triangles.push_back(count); }
    void set_line_color(uint32_t c) override { lineColors.push_back(c); }
    void clear()
    {
        quads.clear();
        quadColors.clear();
        polylines.clear();
        strips.clear();
        triangles.clear();
        lineColors.clear();
    }

    std::vector<std::pair<float, float>> quads;
    std::vector<uint32_t> quadColors;
    std::vector<int> polylines;
    std::vector<int> strips;
    std::vector<int> triangles;
    std::vector<uint32_t> lineColors;
};

class HandlerScope {
public:
    explicit HandlerScope(gameswf::render_handler* handler) : previous_(gameswf::s_render_handler)
    {
        gameswf::s_render_handler = handler;
    }
    ~HandlerScope() { gameswf::s_render_handler = previous_; }

private:
    gameswf::render_handler* previous_;
};

class ProviderScope {
public:
    explicit ProviderScope(gameswf::glyph_provider* provider) { gameswf::set_glyph_provider(provider); }
    ~ProviderScope() { gameswf::set_glyph_provider(nullptr); }
};

} // namespace text_test
