// Animated figures: reading a 500 KB "actions.baf" one action block per tick
// (target: worst tick at most 2 ms) and dressing a figure of 60 parts and 40
// actions with 20 decorations (target: at most 1 ms per tick). Both report
// their worst tick.
#include "FigurePackages.h"

#include "core/Updater.h"
#include "engine/CCData.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTexture2D.h"
#include "media/Skeleton.h"
#include "media/SkeletonAnimation.h"
#include "media/SkeletonDecoration.h"
#include "resources/PlistReader.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace figures_bench {

// A figure of 60 parts (pairs among them) with `actions` actions of
// `frames` frames each.
figures::BafFile bigAnimation(int16_t actions, int16_t frames)
{
    figures::FigureSpec figure;
    figure.name = "bench";
    for (int16_t i = 0; i < 60; ++i)
        figure.parts.push_back({"part" + std::to_string(i / 2) + (i % 2 ? "r" : "l"), i, i, i, 6, 6, 0, true});
    figures::BafFile file = figures::figureAnimation(figure);
    file.actions.clear();
    file.blocks.resize(size_t(actions), file.blocks[0]);
    for (int16_t a = 0; a < actions; ++a) {
        file.actions.push_back({a, "action" + std::to_string(a), {}});
        file.blocks[size_t(a)].actionId = a;
        for (auto& group : file.blocks[size_t(a)].groups) {
            group.records.resize(size_t(frames), group.records[0]);
            for (int16_t f = 0; f < frames; ++f) {
                group.records[size_t(f)].frameNumber = f;
                group.records[size_t(f)].partFrame = uint8_t(f % 2);
            }
        }
    }
    return file;
}

// The worst tick of each load: their median (the typical worst tick) and
// their maximum (which also catches the machine's hiccups).
void reportWorstTicks(benchmark::State& state, std::vector<double> worst)
{
    if (worst.empty())
        return;
    std::sort(worst.begin(), worst.end());
    state.counters["worst_tick_ms"] = worst[worst.size() / 2] * 1000.0;
    state.counters["max_tick_ms"] = worst.back() * 1000.0;
}

double tickSeconds()
{
    const auto start = std::chrono::steady_clock::now();
    Updater::instance()->dispatchEvent(Evt::Update, {});
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// 500 KB in 40 blocks, or in a single block (the worst a file of that size
// can make one tick).
void BM_ReadBigAnimation(benchmark::State& state)
{
    const figures::Bytes baf = figures::writeBaf(bigAnimation(int16_t(state.range(0)), int16_t(state.range(1))));
    std::vector<double> worst;
    for (auto _ : state) {
        const auto animation = SkeletonAnimation::create(cocos2d::CCData::copyOf(baf.data(), baf.size()));
        double w = 0;
        while (!animation->isLoaded())
            w = std::max(w, tickSeconds());
        worst.push_back(w);
        benchmark::DoNotOptimize(animation->records().data());
    }
    state.counters["file_kb"] = double(baf.size()) / 1024.0;
    reportWorstTicks(state, std::move(worst));
}
BENCHMARK(BM_ReadBigAnimation)->Args({40, 7})->Args({1, 280})->Unit(benchmark::kMillisecond);

void BM_DressFigure(benchmark::State& state)
{
    const figures::Bytes baf = figures::writeBaf(bigAnimation(40, 7));
    const auto animation = SkeletonAnimation::create(cocos2d::CCData::copyOf(baf.data(), baf.size()));
    while (!animation->isLoaded())
        tickSeconds();
    // 20 items over the 30 part pairs, their frames in the shared cache.
    std::vector<std::shared_ptr<SkeletonDecoration>> decorations;
    std::vector<figures::AtlasPicture> pictures;
    for (int d = 0; d < 20; ++d) {
        auto item = std::make_shared<SkeletonDecoration>();
        item->kind = DecorationKind::SlotItem;
        const std::string prefix = "bench_item" + std::to_string(d);
        item->parts = {{"part" + std::to_string(d), prefix, false, true, false},
                       {"part" + std::to_string((d + 10) % 30), prefix, false, true, false}};
        decorations.push_back(item);
        const auto spec = figures::slotItemDecoration(prefix, uint32_t(d));
        pictures.insert(pictures.end(), spec.pictures.begin(), spec.pictures.end());
    }
    const figures::Atlas atlas = figures::buildAtlas(pictures, "bench.pvr.ccz");
    const auto texture = std::make_shared<cocos2d::CCTexture2D>();
    cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithDictionary(
        readPlistDictionary(cocos2d::CCData::copyOf(atlas.plist.data(), atlas.plist.size())), texture);
    std::vector<double> worst;
    for (auto _ : state) {
        auto skeleton = Skeleton::create();
        skeleton->setAnimation(animation);
        for (const auto& d : decorations)
            skeleton->addDecoration(d);
        skeleton->start();
        double w = 0;
        while (skeleton->state() != Skeleton::Loaded)
            w = std::max(w, tickSeconds());
        worst.push_back(w);
        benchmark::DoNotOptimize(skeleton->records().data());
    }
    reportWorstTicks(state, std::move(worst));
    cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromTexture(texture);
}
BENCHMARK(BM_DressFigure)->Unit(benchmark::kMillisecond);

} // namespace figures_bench
