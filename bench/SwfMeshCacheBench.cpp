// The shapes' mesh cache: drawing cached shapes (the renderer's calls cost
// nothing here, so this is the player's own share), the allocations of a
// cache hit, and how many mesh sets a continuous zoom builds.
#include "../tests/swf/shape/CountingAllocator.h"
#include "swf/render_handler.h"
#include "swf/shape/mesh_set.h"
#include "swf/shape/shape_character_def.h"
#include "swf/text/cxform.h"
#include "swf/text/matrix.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// A 100 x 100 pixel rounded square with one fill and one outline.
std::unique_ptr<gameswf::shape_character_def> benchShape()
{
    auto shape = std::make_unique<gameswf::shape_character_def>();
    shape->fill_styles.resize(1);
    shape->fill_styles[0].color = gameswf::rgba(10, 200, 30, 255);
    shape->line_styles.resize(1);
    shape->line_styles[0].width = 20;
    gameswf::shape_path p;
    p.fill0 = 1;
    p.line = 1;
    p.ax = 200;
    p.edges = {{1800, 0, 1800, 0},       {2000, 0, 2000, 200}, {2000, 1800, 2000, 1800}, {2000, 2000, 1800, 2000},
               {200, 2000, 200, 2000},   {0, 2000, 0, 1800},   {0, 200, 0, 200},         {0, 0, 200, 0}};
    shape->paths = {p};
    shape->bounds = gameswf::rect(0, 2000, 0, 2000);
    return shape;
}

void BM_DrawCachedShapes(benchmark::State& state)
{
    gameswf::render_handler quiet;
    gameswf::render_handler* saved = gameswf::s_render_handler;
    gameswf::s_render_handler = &quiet;
    std::vector<std::unique_ptr<gameswf::shape_character_def>> shapes;
    for (int i = 0; i < state.range(0); ++i) {
        shapes.push_back(benchShape());
    }
    const gameswf::cxform cx;
    auto drawAll = [&] {
        for (size_t i = 0; i < shapes.size(); ++i) {
            const gameswf::matrix m(1, 0, float(i % 20) * 2000, 0, 1, float(i / 20) * 2000);
            shapes[i]->draw_with_cache(m, cx, shapes[i]->fill_styles, shapes[i]->line_styles, 0, 1.0f);
        }
    };
    drawAll();
    const long before = shape_test::allocationCount();
    for (auto _ : state) {
        drawAll();
    }
    state.counters["allocations_per_frame"] =
        double(shape_test::allocationCount() - before) / double(std::max<int64_t>(1, state.iterations()));
    gameswf::s_render_handler = saved;
}
BENCHMARK(BM_DrawCachedShapes)->Arg(200)->Unit(benchmark::kMicrosecond);

// Scale 1 to 4 over 120 frames, then back; counts the sets each shape keeps.
void BM_ZoomBuildsMeshSets(benchmark::State& state)
{
    gameswf::render_handler quiet;
    gameswf::render_handler* saved = gameswf::s_render_handler;
    gameswf::s_render_handler = &quiet;
    const gameswf::cxform cx;
    size_t sets = 0;
    for (auto _ : state) {
        auto shape = benchShape();
        for (int frame = 0; frame <= 240; ++frame) {
            const int f = frame <= 120 ? frame : 240 - frame;
            const float s = std::pow(4.0f, float(f) / 120.0f);
            shape->draw_with_cache(gameswf::matrix(s, 0, 0, 0, s, 0), cx, shape->fill_styles, shape->line_styles, 0,
                                   1.0f);
        }
        sets = shape->mesh_cache.size();
    }
    state.counters["mesh_sets"] = double(sets);
    gameswf::s_render_handler = saved;
}
BENCHMARK(BM_ZoomBuildsMeshSets)->Unit(benchmark::kMillisecond);

}  // namespace
