// Lists on a real GL context at 1280 x 800 (run under Xvfb with
// LIBGL_ALWAYS_SOFTWARE=1): a gliding list panel of 30 and of 1,000 rows (a
// label and a button each), a virtualized panel over 100,000 rows flung end
// to end (GUI work per frame, pages fetched per frame, row widgets held), and
// the page cache's read of a cached row for several cache sizes, and a row
// of 20 buff cells counting down while no shown second changes.
#include "app/GuiScale.h"
#include "app/Locale.h"
#include "engine/CCData.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTextureCache.h"
#include "engine/GLState.h"
#include "engine/Mat4.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/Tileset.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/lists/GUIVirtualizedListPanel.h"
#include "gui/lists/VirtualizedVector.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUIBuffCell.h"
#include "gui/widgets/GUIBuffFrame.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "network/VeskuServer.h"
#include "resources/PlistReader.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const int kW = 1280, kH = 800;

std::string bundleRoot()
{
    const char* root = std::getenv("TARVENOR_BUNDLE");
    return root ? root : TARVENOR_BENCH_BUNDLE;
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool ensureContext()
{
    static bool ok = [] {
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
            return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_Window* w = SDL_CreateWindow("bench", 0, 0, kW, kH, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!w || !SDL_GL_CreateContext(w))
            return false;
        cocos2d::setResourceRoot(bundleRoot());
        setLanguageArgument("ru");
        guiScale = 0.5f;
        guiScaleComputed = true;
        auto director = cocos2d::CCDirector::sharedDirector();
        director->setWindowSize(cocos2d::CCSize(float(kW), float(kH)));
        director->setOrientation(0);
        glViewport(0, 0, kW, kH);
        cocos2d::matrixMode(cocos2d::kGLProjection);
        cocos2d::loadIdentity();
        cocos2d::multMatrix(cocos2d::Mat4::orthographic(0.0f, float(kW), 0.0f, float(kH), -1.0f, 1.0f));
        cocos2d::matrixMode(cocos2d::kGLModelView);
        const std::string base = bundleRoot() + "/static/data/atlas_gui";
        const std::string png = readAll(base + ".png");
        auto img = std::make_shared<cocos2d::CCImage>();
        if (!img->initWithPngData(reinterpret_cast<const uint8_t*>(png.data()), int32_t(png.size())))
            return false;
        auto texture = cocos2d::CCTextureCache::sharedTextureCache()->addImageForKey(img, Tileset::guiAtlasKey());
        const std::string plist = readAll(base + ".plist");
        auto dict = readPlistDictionary(cocos2d::CCData::copyOf(plist.data(), plist.size()));
        if (!texture || !dict)
            return false;
        cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithDictionary(dict, texture);
        return true;
    }();
    return ok;
}

GUIWidgetPtr makeRow(int i)
{
    auto row = GUIFrame::createWithSize(560, 40);
    auto label = GUILabel::create("Row " + std::to_string(i), "static/data/font/normal.fnt");
    label->setPosition(10, 20, WidgetAlign::Left | WidgetAlign::CenterY);
    row->addWidget(label);
    auto button = GUISpriteButton::create("static/data/gui/windows/close_button.png");
    button->init_construct();
    button->setPosition(550, 20, WidgetAlign::Right | WidgetAlign::CenterY);
    row->addWidget(button);
    return row;
}

void drawFrame(const std::shared_ptr<GUIFrame>& root)
{
    glClear(GL_COLOR_BUFFER_BIT);
    root->visit();
}

void BM_ListPanelGlide(benchmark::State& state)
{
    if (!ensureContext())
        return state.SkipWithError("no GL context");
    auto root = GUIFrame::createWithSize(kW, kH);
    auto list = GUIListPanel::create(false);
    list->setSize(600, 700);
    list->setPosition(40, 760, WidgetAlign::Left | WidgetAlign::Top);
    root->addWidget(list);
    for (int64_t i = 0; i < state.range(0); ++i)
        list->addItem(makeRow(int(i)));
    list->updateScrollBar();
    float direction = -1.0f;
    for (auto _ : state) {
        if (list->getScrollState() == GUIListPanel::Idle) {
            if (state.range(0) > 30)
                direction = list->getScrollOffset() > 20000 ? 1.0f : -1.0f;
            else
                direction = -direction;
            WidgetParam wheel{0, direction};
            list->onWidgetAction(list->getContent().get(), 0, Evt::WidgetWheel, wheel);
        }
        root->updateTree(1.0f / 60.0f);
        drawFrame(root);
        glFinish();
    }
}
BENCHMARK(BM_ListPanelGlide)->Arg(30)->Arg(1000)->Unit(benchmark::kMicrosecond);

class LabelRows : public ItemsProvider {
public:
    int size() override { return 100000; }
    std::shared_ptr<GUIWidget> get(const int& index) override
    {
        ++fetched;
        return index >= 0 && index < 100000 ? makeRow(index) : nullptr;
    }
    int64_t fetched = 0;
};

void BM_VirtualizedFling(benchmark::State& state)
{
    if (!ensureContext())
        return state.SkipWithError("no GL context");
    auto root = GUIFrame::createWithSize(kW, kH);
    auto provider = std::make_shared<LabelRows>();
    auto panel = GUIVirtualizedListPanel::create(provider, 40, 10, 3);
    panel->setPosition(40, 760, WidgetAlign::Left | WidgetAlign::Top);
    root->addWidget(panel);
    panel->setSize(600, 700);
    root->updateTree(0.016f);
    drawFrame(root);
    int step = 40; // a row per frame, the pace the rows can follow
    int64_t frames = 0, maxPages = 0, maxRows = 0;
    double guiSeconds = 0.0, maxGui = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const int64_t before = provider->fetched;
        if (panel->getScrollBar() && panel->getContentFrame()->getChildCount() > 0) {
            const int top = panel->getContentFrame()->getChildren().back()->getTag();
            const int bottom = panel->getContentFrame()->getChildren().front()->getTag();
            if (bottom >= 99999)
                step = -40;
            else if (top <= 0)
                step = 40;
        }
        panel->setScrollOffset(panel->getScrollOffset() + step);
        root->updateTree(1.0f / 60.0f);
        drawFrame(root);
        const double gui = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        glFinish();
        guiSeconds += gui;
        maxGui = std::max(maxGui, gui);
        maxPages = std::max<int64_t>(maxPages, (provider->fetched - before + 9) / 10);
        maxRows = std::max<int64_t>(maxRows, panel->getContentFrame()->getChildCount());
        ++frames;
    }
    state.counters["gui_us_per_frame"] = frames ? guiSeconds * 1e6 / double(frames) : 0.0;
    state.counters["gui_us_worst"] = maxGui * 1e6;
    state.counters["pages_per_frame_max"] = double(maxPages);
    state.counters["rows_max"] = double(maxRows);
    state.counters["min_rows"] = double(panel->getMinRows());
}
BENCHMARK(BM_VirtualizedFling)->Iterations(6000)->Unit(benchmark::kMicrosecond);

class PlainRows : public ItemsProvider {
public:
    int size() override { return 1000000; }
    std::shared_ptr<GUIWidget> get(const int& index) override { return index < 1000000 ? row : nullptr; }
    std::shared_ptr<GUIWidget> row = GUIWidget::create();
};

void BM_VirtualizedVectorCachedRead(benchmark::State& state)
{
    auto provider = std::make_shared<PlainRows>();
    const int32_t pages = int32_t(state.range(0));
    VirtualizedVector cache(10, pages, provider);
    for (int32_t p = 0; p < pages; ++p)
        cache.read(p * 10 + 5);
    int32_t i = (pages - 1) * 10 + 5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.read(i));
    }
}
BENCHMARK(BM_VirtualizedVectorCachedRead)->Arg(3)->Arg(100)->Arg(10000);

void BM_BuffFrame20(benchmark::State& state)
{
    if (!ensureContext())
        return state.SkipWithError("no GL context");
    AmfLongMap<ItemTpl> tpls;
    for (int i = 1; i <= 20; ++i) {
        core::Amf tpl;
        tpl["id"] = i;
        tpl["picture"] = std::string("static/data/gui/icons/info.png");
        tpls[i] = ItemTpl::fromAmf(tpl);
    }
    World::instance().setItemTpls(std::move(tpls));
    VeskuServer::instance().serverTime = 1000000.0;
    auto root = GUIFrame::createWithSize(kW, kH);
    auto frame = GUIBuffFrame::create("static/data/gui/toppanel/buff_frame.png", 2);
    frame->setPosition(20, 700, WidgetAlign::Left | WidgetAlign::Top);
    root->addWidget(frame);
    for (int i = 1; i <= 20; ++i) {
        GUIBuffData d;
        d.id = i;
        d.itemTplId = i;
        d.expireTime = 1000000.0 + 3600.0 * i + 0.5;
        frame->addBuff(d);
    }
    root->updateTree(0.016f);
    int64_t frames = 0;
    for (auto _ : state) {
        // Within one second: no label changes its text.
        VeskuServer::instance().serverTime = 1000000.0 + double(frames % 30) / 100.0;
        root->updateTree(1.0f / 60.0f);
        ++frames;
    }
    state.counters["cells"] = double(frame->getChildCount());
    World::instance().setItemTpls({});
}
BENCHMARK(BM_BuffFrame20)->Unit(benchmark::kMicrosecond);

} // namespace
