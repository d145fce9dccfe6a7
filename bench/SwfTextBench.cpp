// SWF text: relayout of a 1,000-character multiline field (counting the
// glyph provider's calls), markup of 10 KB and 100 KB, and one frame of a
// 500-glyph static text drawn into a counting render handler.

#include <benchmark/benchmark.h>

#include <string>

#include "swf/bitmap_info.h"
#include "swf/display/character.h"
#include "swf/display/generic_character.h"
#include "swf/display/sprite_instance.h"
#include "swf/glyph_provider.h"
#include "swf/render_handler.h"
#include "swf/script/player.h"
#include "swf/shape/shape_character_def.h"
#include "swf/text/edit_text_character.h"
#include "swf/text/edit_text_character_def.h"
#include "swf/text/font.h"
#include "swf/text/text_character_def.h"

namespace {

using namespace gameswf;

class BenchBitmap : public bitmap_info {
public:
    int get_width() const override { return 128; }
    int get_height() const override { return 128; }
};

class CountingGlyphs : public glyph_provider {
public:
    bitmap_info* get_glyph(shape_character_def*, uint16_t, const swf_string&, bool, bool, int, int, float* uv,
                           int*) override
    {
        ++calls;
        if (uv != nullptr) {
            uv[0] = 0.1f;
            uv[1] = 1.0f;
            uv[2] = 0.5f;
            uv[3] = 1.0f;
        }
        return bitmap.get();
    }
    int64_t calls = 0;
    smart_ptr<BenchBitmap> bitmap{new BenchBitmap};
};

class CountingHandler : public render_handler {
public:
    void draw_bitmap_quad(const matrix&, bitmap_info*, const rect&, const rect&, uint32_t) override { ++quads; }
    int64_t quads = 0;
};

const char kCodes[] = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,";

smart_ptr<font> benchFont(player* p)
{
    smart_ptr<font> f(new font(weak_ptr<player>(p)));
    f->name = "Bench";
    for (int i = 0; kCodes[i] != 0; ++i) {
        f->code_table[uint8_t(kCodes[i])] = i;
        f->advance_table.push_back(600.0f);
        f->glyphs.push_back(new shape_character_def(weak_ptr<player>(p)));
    }
    return f;
}

std::string benchText(size_t length)
{
    std::string s;
    for (size_t i = 0; s.size() < length; ++i) {
        s += "word";
        s += char('a' + i % 26);
        s += (i % 9 == 8) ? "\n" : " ";
    }
    s.resize(length);
    return s;
}

struct FieldSetup {
    smart_ptr<player> p{new player};
    smart_ptr<CountingGlyphs> glyphs{new CountingGlyphs};
    smart_ptr<edit_text_character_def> def;
    smart_ptr<character> field;

    explicit FieldSetup(bool html)
    {
        set_glyph_provider(glyphs.get());
        def = new edit_text_character_def(p.get(), 400, 300);
        def->text_font = benchFont(p.get());
        def->multiline = true;
        def->html = html;
        field = def->create_instance(nullptr, 1);
    }
    ~FieldSetup() { set_glyph_provider(nullptr); }
    edit_text_character* get() { return static_cast<edit_text_character*>(field.get()); }
};

void BM_RelayoutMultiline1000(benchmark::State& state)
{
    FieldSetup setup(false);
    setup.get()->set_text(swf_string(benchText(1000)));
    int64_t calls = 0;
    for (auto _ : state) {
        const int64_t before = setup.glyphs->calls;
        setup.get()->relayout();
        calls = setup.glyphs->calls - before;
        benchmark::DoNotOptimize(setup.get()->runs.data());
    }
    int distinct = 0;
    for (char c : std::string(kCodes)) {
        distinct += benchText(1000).find(c) != std::string::npos ? 1 : 0;
    }
    state.counters["provider_calls"] = double(calls);
    state.counters["distinct_glyphs"] = double(distinct);
}
BENCHMARK(BM_RelayoutMultiline1000)->Unit(benchmark::kMicrosecond);

std::string benchMarkup(size_t length)
{
    std::string s = "<p align=\"center\">";
    while (s.size() < length) {
        s += "<font face=\"Bench\" size=\"12\" color=\"#FF8000\"><b>bold</b> plain <i>it</i>&nbsp;x</font>";
    }
    s += "</p>";
    return s;
}

void BM_Markup(benchmark::State& state)
{
    FieldSetup setup(true);
    const swf_string text(benchMarkup(size_t(state.range(0))));
    setup.get()->set_text(text);
    for (auto _ : state) {
        setup.get()->relayout();
        benchmark::DoNotOptimize(setup.get()->runs.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.length());
}
BENCHMARK(BM_Markup)->Arg(10 * 1024)->Arg(100 * 1024)->Unit(benchmark::kMicrosecond);

void BM_StaticText500Display(benchmark::State& state)
{
    install_clip_makers();
    generic_character::install_instance_maker();
    smart_ptr<player> p(new player);
    smart_ptr<CountingGlyphs> glyphs(new CountingGlyphs);
    set_glyph_provider(glyphs.get());
    CountingHandler handler;
    render_handler* previous = s_render_handler;
    s_render_handler = &handler;
    smart_ptr<text_character_def> text(new text_character_def(weak_ptr<player>(p.get())));
    smart_ptr<font> f = benchFont(p.get());
    for (int r = 0; r < 10; ++r) {
        glyph_run run;
        run.font_id = 1;
        run.run_font = f;
        run.text_height = 240;
        run.has_x_offset = run.has_y_offset = true;
        run.y_offset = float(r * 300);
        for (int g = 0; g < 50; ++g) {
            placed_glyph pg;
            pg.index = g % 60;
            pg.advance = 140;
            run.glyphs.push_back(pg);
        }
        text->runs.push_back(run);
    }
    smart_ptr<character> instance(text->create_instance(nullptr, 2));
    for (auto _ : state) {
        instance->display();
    }
    state.counters["quads_per_frame"] = double(handler.quads) / double(state.iterations());
    s_render_handler = previous;
    set_glyph_provider(nullptr);
}
BENCHMARK(BM_StaticText500Display)->Unit(benchmark::kMicrosecond);

} // namespace
