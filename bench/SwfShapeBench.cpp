#include "swf/glyph_provider_tu.h"
#include "swf/shape/polygon_triangulator.h"
#include "swf/shape/shape_character_def.h"
#include "swf/shape/strip_joiner.h"
#include "swf/shape/trapezoid_accepter.h"
#include "swf/shape/trapezoid_tesselator.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using gameswf::tesselate::point;

namespace {

// Collects trapezoids into joined strips the way a mesh set is built.
class StripAccepter : public gameswf::tesselate::trapezoid_accepter {
public:
    void take_trapezoid(int style, const gameswf::tesselate::trapezoid_span& span) override
    {
        joiner.add_trapezoid(style, span);
        ++trapezoids;
    }
    void take_line_strip(int, const point*, int count) override { strip_points += count; }

    gameswf::tesselate::strip_joiner joiner;
    int64_t trapezoids = 0;
    int64_t strip_points = 0;
};

// A closed wavy ring of 1,000 quadratic edges, 1,000 pixels across: seven
// lobes whose edges each pass through the outline's point halfway between
// their ends; filled on one side and stroked.
void BM_TesselateCurvedShape(benchmark::State& state)
{
    const int edges = 1000;
    const double radius = 10000.0; // twips
    auto outline = [radius](double a) {
        const double r = radius * (0.75 + 0.25 * std::sin(7.0 * a));
        return point{float(r * std::cos(a)), float(r * std::sin(a))};
    };
    std::vector<point> anchors;
    std::vector<point> controls;
    for (int i = 0; i < edges; ++i) {
        const double a0 = 2.0 * M_PI * i / edges;
        const double a1 = 2.0 * M_PI * (i + 1) / edges;
        const point p0 = outline(a0);
        const point p1 = (i + 1 == edges) ? outline(0.0) : outline(a1);
        const point mid = outline((a0 + a1) / 2.0);
        // The quadratic through p0, mid and p1 has its control at
        // 2 mid - (p0 + p1) / 2.
        controls.push_back(point{2.0f * mid.x - (p0.x + p1.x) / 2.0f, 2.0f * mid.y - (p0.y + p1.y) / 2.0f});
        anchors.push_back(p1);
    }
    int64_t collected = 0;
    for (auto _ : state) {
        StripAccepter accepter;
        gameswf::tesselate::trapezoid_tesselator tess;
        tess.start_trapezoid_shape(&accepter, float(state.range(0)));
        tess.start_trapezoid_path(0, 1, 1, anchors.back().x, anchors.back().y);
        for (int i = 0; i < edges; ++i) {
            tess.add_trapezoid_curve(controls[size_t(i)].x, controls[size_t(i)].y, anchors[size_t(i)].x,
                                     anchors[size_t(i)].y);
        }
        collected = tess.edge_count();
        tess.end_trapezoid_path();
        tess.finish_trapezoid_shape();
        benchmark::DoNotOptimize(accepter.joiner.strips());
        state.counters["trapezoids"] = double(accepter.trapezoids);
    }
    state.counters["segments"] = double(collected);
}
// Argument: the tolerance in twips (20 = one pixel at scale 1).
BENCHMARK(BM_TesselateCurvedShape)->Arg(20)->Unit(benchmark::kMicrosecond);

// A round outline with 20 round holes on a 5 x 4 grid; the holes take a
// fifth of the vertices.
std::vector<std::vector<point>> holedDisc(int vertices)
{
    const int holes = 20;
    const int hole_vertices = std::max(3, vertices / 5 / holes);
    const int outline_vertices = vertices - holes * hole_vertices;
    std::vector<std::vector<point>> rings;
    std::vector<point> outline;
    const double radius = 10000.0;
    for (int i = 0; i < outline_vertices; ++i) {
        const double a = 2.0 * M_PI * i / outline_vertices;
        outline.push_back(point{float(radius * std::cos(a)), float(radius * std::sin(a))});
    }
    rings.push_back(outline);
    for (int h = 0; h < holes; ++h) {
        const double cx = -6000.0 + 3000.0 * (h % 5);
        const double cy = -4500.0 + 3000.0 * (h / 5);
        std::vector<point> hole;
        for (int i = hole_vertices - 1; i >= 0; --i) {
            const double a = 2.0 * M_PI * i / hole_vertices;
            hole.push_back(point{float(cx + 1000.0 * std::cos(a)), float(cy + 1000.0 * std::sin(a))});
        }
        rings.push_back(hole);
    }
    return rings;
}

void BM_TriangulateWithHoles(benchmark::State& state)
{
    const std::vector<std::vector<point>> rings = holedDisc(int(state.range(0)));
    std::vector<point> triangles;
    for (auto _ : state) {
        triangles.clear();
        gameswf::tesselate::polygon_triangulator::triangulate(rings, &triangles);
        benchmark::DoNotOptimize(triangles.data());
    }
    state.counters["triangles"] = double(triangles.size() / 3);
}
// Each doubling of the vertex count should cost at most 2.5 times as much.
// Past 20,000 vertices the outline's neighbours are within float rounding of
// a straight line, so most of them count as reflex corners and the ear tests
// meet many more of them.
BENCHMARK(BM_TriangulateWithHoles)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

// A ring-shaped glyph of two contours of eight quadratic curves each, like an
// "O" in a 1024-unit em square.
gameswf::smart_ptr<gameswf::shape_character_def> ringGlyph()
{
    gameswf::smart_ptr<gameswf::shape_character_def> glyph = new gameswf::shape_character_def();
    for (double radius : {360.0, 250.0}) {
        gameswf::shape_path path;
        path.fill0 = radius > 300.0 ? 1 : 0;
        path.fill1 = radius > 300.0 ? 0 : 1;
        const double cx = 400.0;
        const double cy = -400.0;
        path.ax = float(cx + radius);
        path.ay = float(cy);
        for (int i = 0; i < 8; ++i) {
            const double a0 = 2.0 * M_PI * i / 8;
            const double a1 = 2.0 * M_PI * (i + 1) / 8;
            const double rc = radius / std::cos(M_PI / 8);
            gameswf::shape_edge e;
            e.cx = float(cx + rc * std::cos((a0 + a1) / 2));
            e.cy = float(cy + rc * std::sin((a0 + a1) / 2));
            e.ax = float(cx + radius * std::cos(a1));
            e.ay = float(cy + radius * std::sin(a1));
            path.edges.push_back(e);
        }
        glyph->paths.push_back(path);
    }
    return glyph;
}

// A new glyph each time (a new code): fill, 2:1 reduction and caching.
void BM_GlyphRasterise(benchmark::State& state)
{
    gameswf::smart_ptr<gameswf::glyph_provider_tu> provider = new gameswf::glyph_provider_tu();
    gameswf::smart_ptr<gameswf::shape_character_def> glyph = ringGlyph();
    const gameswf::swf_string name("Bench Sans");
    uint32_t code = 0;
    int size = 24;
    for (auto _ : state) {
        if (++code > 0xFFFF) {
            code = 0;
            ++size;
        }
        benchmark::DoNotOptimize(
            provider->get_glyph(glyph.get(), uint16_t(code), name, false, false, size, 1024, nullptr, nullptr));
    }
}
BENCHMARK(BM_GlyphRasterise)->Unit(benchmark::kMicrosecond);

void BM_GlyphCached(benchmark::State& state)
{
    gameswf::smart_ptr<gameswf::glyph_provider_tu> provider = new gameswf::glyph_provider_tu();
    gameswf::smart_ptr<gameswf::shape_character_def> glyph = ringGlyph();
    const gameswf::swf_string name("Bench Sans");
    float uv[4];
    provider->get_glyph(glyph.get(), 'O', name, false, false, 24, 1024, uv, nullptr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(provider->get_glyph(glyph.get(), 'O', name, false, false, 24, 1024, uv, nullptr));
    }
}
BENCHMARK(BM_GlyphCached);

} // namespace
