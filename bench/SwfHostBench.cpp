// The SWF host classes: the environment's frame step over 200 cached
// definitions, and 50 bots (the generated world's bot movie, "Bot" >
// "idledown") advanced and displayed through a counting render handler, as
// their player nodes do each frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "SwfWriter/SwfStandIns.h"
#include "engine/CCData.h"
#include "swf/TAnimationsManager.h"
#include "swf/TSWFAnimation.h"
#include "swf/TSWFDefinition.h"
#include "swf/display/sprite_instance.h"
#include "swf/movie_def_impl.h"
#include "swf/render_handler.h"
#include "swf/root.h"

namespace {

std::shared_ptr<TSWFDefinition> readyDefinition(const std::string& url, const std::vector<uint8_t>& bytes)
{
    auto definition = TAnimationsManager::instance()->createDefinition(
        url, cocos2d::CCData::copyOf(bytes.data(), bytes.size()));
    if (definition->movie)
        definition->movie->wait_until_loaded(60000);
    definition->prepare();
    return definition;
}

class CountingHandler : public gameswf::render_handler {
public:
    void draw_triangle_strip(const int16_t*, int) override { ++draws; }
    void draw_triangles(const int16_t*, int) override { ++draws; }
    long draws = 0;
};

void BM_ManagerUpdateWith200Definitions(benchmark::State& state)
{
    const auto& manager = TAnimationsManager::instance();
    const std::vector<uint8_t> panel = swfwriter::panelMovie("Panel");
    std::vector<std::shared_ptr<TSWFDefinition>> held;
    for (int i = 0; i < 200; ++i)
        held.push_back(readyDefinition("bench/panel" + std::to_string(i) + ".swf?ux=1", panel));
    for (auto _ : state)
        manager->update();
    state.counters["cached"] = double(manager->definitions.size());
    held.clear();
    manager->clear();
}
BENCHMARK(BM_ManagerUpdateWith200Definitions);

void BM_FiftyBotsAdvancedAndDisplayed(benchmark::State& state)
{
    const auto definition = readyDefinition("bench/bot.swf?ux=1", swfwriter::standInMovie("bot"));
    std::vector<std::shared_ptr<TSWFAnimation>> bots;
    for (int i = 0; i < 50; ++i) {
        auto bot = TSWFAnimation::create(definition);
        bot->placeClassSymbol("Bot", false, true);
        bot->showChildSymbol(bot->symbolInstance.get(), "idledown", true);
        bots.push_back(std::move(bot));
    }
    CountingHandler handler;
    gameswf::render_handler* previous = gameswf::s_render_handler;
    gameswf::s_render_handler = &handler;
    for (auto _ : state) {
        for (const auto& bot : bots) {
            bot->root->advance(1.0f / 31.0f, true);
            bot->root->display();
        }
    }
    gameswf::s_render_handler = previous;
    state.counters["draws/frame"] = double(handler.draws) / double(state.iterations());
    bots.clear();
    TAnimationsManager::instance()->clear();
}
BENCHMARK(BM_FiftyBotsAdvancedAndDisplayed);

} // namespace
