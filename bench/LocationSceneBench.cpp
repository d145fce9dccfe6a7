// The location map scene without drawing: a frame of a crowded location
// (200 bots walking their zone, 150 SWF objects, 50 farm-kind objects:
// update, the bots' sort by their feet and a hover pick), the server's
// "areaBots" event of 500 and 1,000 entries, and a zone file of 64 zones of
// 64 x 64 cells decoded and placed.

#include "core/Amf.h"
#include "data/AreaBotInfo.h"
#include "data/AreaZone.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "location/AreaMap.h"
#include "location/objects/BotObject2.h"
#include "location/objects/MapRandom.h"
#include "location/objects/SwfObject2.h"

#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/GLState.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

core::Amf locationBenchObject(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf o = core::Amf::makeArray();
    for (const auto& m : members)
        o[m.first] = m.second;
    return o;
}

std::vector<uint8_t> locationBenchZoneFile(int zones, int side)
{
    core::Amf masks = core::Amf::makeArray();
    for (int z = 0; z < zones; ++z) {
        std::string fills(size_t(side) * size_t(side), '1');
        for (size_t i = 0; i < fills.size(); i += 7)
            fills[i] = '0';
        const core::Amf zone = locationBenchObject({{"name", core::Amf("zone" + std::to_string(z))},
                                                    {"x", int32_t(z * 10)}, {"y", int32_t(z * 5)},
                                                    {"width", int32_t(side * 20)}, {"height", int32_t(side * 10)},
                                                    {"subdivs", int32_t(side)}, {"fills", core::Amf(fills)}});
        const auto bytes = zone.encodeToBytes();
        masks.push_back(core::Amf::makeBytes(bytes.data(), bytes.size()));
    }
    core::Amf file = core::Amf::makeArray();
    file["masks"] = masks;
    return file.encodeToBytes();
}

// A hidden window's GL context and the build tree's bundle, so that the
// objects' pictures and fonts load once into the caches as in the game.
bool locationBenchGl()
{
    static bool ok = [] {
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_Window* w = SDL_CreateWindow("location", 0, 0, 640, 480, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!w || !SDL_GL_CreateContext(w))
            return false;
        cocos2d::setResourceRoot(TARVENOR_BENCH_BUNDLE);
        cocos2d::resetGLState();
        cocos2d::CCDirector::sharedDirector()->setWindowSize(cocos2d::CCSize(640, 480));
        return true;
    }();
    return ok;
}

// Static data: one location with 1,000 area bots in four zones.
void locationBenchWorld()
{
    locationBenchGl();
    World& w = World::instance();
    AmfLongMap<Area> areas;
    areas[1] = Area::fromAmf(locationBenchObject({{"id", 1}, {"zones", "zones/bench.amf"}}));
    w.setAreas(std::move(areas));
    AmfLongMap<BotTpl> templates;
    templates[1] = BotTpl::fromAmf(locationBenchObject({{"id", 1}, {"title", "Wolf"}, {"level", 5}, {"speed", 2.0}}));
    w.setBotTpls(std::move(templates));
    AmfLongMap<AreaBot> bots;
    for (int32_t i = 1; i <= 1000; ++i)
        bots[i] = AreaBot::fromAmf(locationBenchObject({{"id", i}, {"areaId", 1}, {"botTplId", 1},
                                                        {"zone", core::Amf("zone" + std::to_string(i % 4))}}));
    w.setAreaBots(std::move(bots));
}

EventParams locationBenchBots(int count)
{
    AmfLongMap<AreaBotInfo> infos;
    for (int32_t i = 1; i <= count; ++i) {
        AreaBotInfo info;
        info.setId(i);
        info.setAreaBotId(i);
        infos[i] = info;
    }
    EventParams params;
    params["bots"] = infos;
    return params;
}

void BM_LocationFrame(benchmark::State& state)
{
    locationBenchWorld();
    MapRandom::seed(7);
    auto map = AreaMap::create();
    map->resetLocation(1);
    const auto bytes = locationBenchZoneFile(4, 16);
    const AreaMap::ZoneMap zones = AreaMap::readZoneFile(bytes.data(), bytes.size());
    map->onEvent(Evt::AreaBots, nullptr, locationBenchBots(200));
    for (const auto& object : map->bots) {
        auto* bot = static_cast<BotObject2*>(object.get());
        map->placeBotInZone(*bot, zones);
        bot->hideCount = 0;
    }
    for (int i = 0; i < 200; ++i) {
        auto object = std::make_shared<SwfObject2>(map.get());
        object->parseClientData("{x:" + std::to_string(i * 13 % 1500) + ", y:" + std::to_string(i * 7 % 600) + "}");
        if (i < 50) {
            object->kind = MapObject::KindFarm;
            map->farmObjects.push_back(object);
        } else {
            map->addSwfObject(object);
        }
    }
    map->pendingActivation.clear();
    float t = 0.0f;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        map->clientUpdate(1.0f / 60.0f);
        for (const auto& object : map->bots)
            static_cast<BotObject2*>(object.get())->walkStep();
        map->bots.sort([](const std::shared_ptr<MapObject>& a, const std::shared_ptr<MapObject>& b) {
            return a->getPosition().y > b->getPosition().y;
        });
        benchmark::DoNotOptimize(map->pickObject(cocos2d::CCPoint(t * 100.0f, -300.0f), 0, true));
    }
    state.counters["bots"] = double(map->bots.size());
}
BENCHMARK(BM_LocationFrame)->Unit(benchmark::kMillisecond);

void BM_AreaBotsEvent(benchmark::State& state)
{
    locationBenchWorld();
    const EventParams params = locationBenchBots(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto map = AreaMap::create();
        map->resetLocation(1);
        map->zoneCache["zones/bench.amf"];
        state.ResumeTiming();
        map->onEvent(Evt::AreaBots, nullptr, params);
        benchmark::DoNotOptimize(map->bots.size());
        state.PauseTiming();
        map.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AreaBotsEvent)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ZoneFileDecodeAndPlace(benchmark::State& state)
{
    locationBenchWorld();
    const auto bytes = locationBenchZoneFile(64, 64);
    auto map = AreaMap::create();
    std::vector<std::shared_ptr<BotObject2>> bots;
    for (int i = 0; i < 64; ++i) {
        auto bot = std::make_shared<BotObject2>(map.get());
        bot->zone = "zone" + std::to_string(i);
        bots.push_back(bot);
    }
    for (auto _ : state) {
        const AreaMap::ZoneMap zones = AreaMap::readZoneFile(bytes.data(), bytes.size());
        for (const auto& bot : bots)
            map->placeBotInZone(*bot, zones);
        benchmark::DoNotOptimize(zones.size());
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_ZoneFileDecodeAndPlace)->Unit(benchmark::kMillisecond);

} // namespace
