#include "resources/TextureUtils.h"

#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The end-of-frame sweep over a cache of 10,000 textures that are all still
// in use (the steady state: nothing to erase, every entry looked at). The
// textures have no GL object, so no context is needed.
void BM_RemoveUnusedTextures(benchmark::State& state)
{
    auto cache = cocos2d::CCTextureCache::sharedTextureCache();
    cache->removeAllTextures();
    std::vector<cocos2d::CCTexture2DPtr> holders;
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto texture = std::make_shared<cocos2d::CCTexture2D>();
        cache->setTextureForKey("http://cdn.example/static/data/chars/body_" + std::to_string(i) + ".png&v=3",
                                texture);
        holders.push_back(texture);
    }
    for (auto _ : state)
        removeUnusedTextures();
    state.counters["cached"] = double(cache->textures().size());
    cache->removeAllTextures();
}
BENCHMARK(BM_RemoveUnusedTextures)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same sweep when one texture in ten has just been released.
void BM_RemoveUnusedTexturesDropping(benchmark::State& state)
{
    auto cache = cocos2d::CCTextureCache::sharedTextureCache();
    cache->removeAllTextures();
    std::vector<cocos2d::CCTexture2DPtr> holders;
    for (auto _ : state) {
        state.PauseTiming();
        cache->removeAllTextures();
        holders.clear();
        for (int i = 0; i < 10000; ++i) {
            auto texture = std::make_shared<cocos2d::CCTexture2D>();
            cache->setTextureForKey("tex_" + std::to_string(i), texture);
            if (i % 10 != 0)
                holders.push_back(texture);
        }
        state.ResumeTiming();
        removeUnusedTextures();
    }
    cache->removeAllTextures();
}
BENCHMARK(BM_RemoveUnusedTexturesDropping)->Unit(benchmark::kMicrosecond);

} // namespace
