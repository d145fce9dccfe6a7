// The custom markup on a real GL context (run under Xvfb: xvfb-run -a
// bench_MarkupBench): chat lines of 20 tokens mixing words, nicks, items,
// money and smileys, one view per line as the chat makes them, with the
// widgets and allocations per line; a burst of 50 lines in one frame; and
// 100 running timers whose shown second does not change.
#include "app/GuiScale.h"
#include "app/Locale.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "engine/CCData.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTextureCache.h"
#include "gui/core/GUIFrame.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/widgets/GUITimer.h"
#include "resources/PlistReader.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <vector>

namespace markupbench {
std::atomic<uint64_t> allocations{0};
[[gnu::noinline]] void releaseBlock(void* p) noexcept { std::free(p); }
} // namespace markupbench

void* operator new(std::size_t size)
{
    markupbench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { markupbench::releaseBlock(p); }
void operator delete(void* p, std::size_t) noexcept { markupbench::releaseBlock(p); }

namespace markupbench {

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

core::Amf record(std::initializer_list<std::pair<const char*, core::Amf>> fields)
{
    core::Amf v = core::Amf::makeArray();
    for (const auto& f : fields)
        v[f.first] = f.second;
    return v;
}

bool ensureContext()
{
    static bool ok = [] {
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
            return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_Window* w = SDL_CreateWindow("bench", 0, 0, 256, 256, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!w || !SDL_GL_CreateContext(w))
            return false;
        const char* root = std::getenv("TARVENOR_BUNDLE");
        const std::string bundle = root ? root : TARVENOR_BENCH_BUNDLE;
        cocos2d::setResourceRoot(bundle);
        setLanguageArgument("ru");
        guiScale = 0.512f;
        guiScaleComputed = true;
        const std::string png = readAll(bundle + "/static/data/atlas_gui.png");
        auto image = std::make_shared<cocos2d::CCImage>();
        if (png.empty() ||
            !image->initWithPngData(reinterpret_cast<const uint8_t*>(png.data()), int32_t(png.size())))
            return false;
        auto texture = cocos2d::CCTextureCache::sharedTextureCache()->addImageForKey(image, "static/data/atlas_gui.png");
        const std::string plist = readAll(bundle + "/static/data/atlas_gui.plist");
        auto dict = readPlistDictionary(cocos2d::CCData::copyOf(plist.data(), plist.size()));
        if (!texture || !dict)
            return false;
        cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithDictionary(dict, texture);

        World& world = World::instance();
        AmfLongMap<ItemTpl> tpls;
        AmfLongMap<Quality> qualities;
        for (int32_t id = 1; id <= 20; ++id)
            tpls[id] = ItemTpl::fromAmf(record({{"id", core::Amf(id)},
                                                {"title", core::Amf("Item " + std::to_string(id))},
                                                {"quality", core::Amf(id % 4)}}));
        for (int32_t q = 0; q < 4; ++q)
            qualities[q] = Quality::fromAmf(record({{"id", core::Amf(q)}, {"color", core::Amf(std::string("#40a0ff"))}}));
        world.setItemTpls(std::move(tpls));
        world.setQualities(std::move(qualities));
        AmfMap<Smile> smiles;
        smiles["(smile)"] = Smile::fromAmf(record({{"title", core::Amf(std::string("Smile"))},
                                                   {"code", core::Amf(std::string(":)"))},
                                                   {"pictureMobile", core::Amf(std::string("static/data/gui/icons/info.png"))}}));
        world.setSmiles(std::move(smiles));
        return true;
    }();
    return ok;
}

// Line n: 20 tokens, 14 words, a nick, two items, money and two smileys.
std::string chatLine(int n)
{
    return "{user Player" + std::to_string(n % 50) + ",0,1} пишет: вот {item " + std::to_string(n % 20 + 1) +
           "} за {money " + std::to_string(1234 + n * 37) + "} (smile) и ещё {item " + std::to_string(n % 7 + 1) +
           "} кто хочет купить быстро пишите сюда (smile) спасибо всем";
}

size_t widgetsOf(const GUICustomRichTextView& view)
{
    size_t count = 0;
    for (const auto& line : view.getContent()->getChildren())
        count += size_t(std::static_pointer_cast<GUIFrame>(line)->getChildCount());
    return count;
}

void BM_MarkupChatLine(benchmark::State& state)
{
    if (!ensureContext())
        return state.SkipWithError("no GL context");
    std::vector<std::string> lines;
    for (int i = 0; i < 1000; ++i)
        lines.push_back(chatLine(i));
    size_t i = 0, widgets = 0, made = 0;
    uint64_t allocs = 0;
    for (auto _ : state) {
        const uint64_t before = allocations.load();
        auto view = GUICustomRichTextView::create(500, 0);
        view->setSmileyLinks(true);
        view->setText(lines[i++ % lines.size()]);
        allocs += allocations.load() - before;
        widgets += widgetsOf(*view);
        ++made;
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    state.counters["widgets/line"] = double(widgets) / double(made);
    state.counters["allocs/line"] = double(allocs) / double(made);
    state.counters["time/widget"] =
        benchmark::Counter(double(widgets), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MarkupChatLine)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_MarkupBurstOf50Lines(benchmark::State& state)
{
    if (!ensureContext())
        return state.SkipWithError("no GL context");
    auto panel = GUIFrame::createWithSize(500, 2000);
    int n = 0;
    for (auto _ : state) {
        for (int k = 0; k < 50; ++k) {
            auto view = GUICustomRichTextView::create(500, 0);
            view->setText(chatLine(n++));
            panel->addWidget(view);
        }
        state.PauseTiming();
        panel->removeAllWidgets();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MarkupBurstOf50Lines)->Unit(benchmark::kMillisecond);

void BM_HundredTimersSameSecond(benchmark::State& state)
{
    if (!ensureContext())
        return state.SkipWithError("no GL context");
    std::vector<GUITimerPtr> timers;
    for (int i = 0; i < 100; ++i) {
        auto t = GUITimer::create("", "static/data/font/normal_outlined.fnt");
        t->format = 2;
        t->seconds = 1e9;
        t->running = true;
        timers.push_back(t);
    }
    // A frame of a microsecond never changes the shown second.
    for (auto _ : state)
        for (auto& t : timers)
            t->clientUpdate(1e-6f);
}
BENCHMARK(BM_HundredTimersSameSecond)->Unit(benchmark::kMicrosecond);

} // namespace markupbench
