// The main window on a real GL context (run under Xvfb: xvfb-run -a
// bench_MainGuiBench): switching between the location and fight screens over
// the built game screen (setupWidgets over existing widgets), and a frame
// with the busy overlay open (its timer and the darkening drawn) against the
// same frame without it: under software GL most of the difference is the
// rasterizer's threads filling the full-screen darkening (wall time), little
// of it the program's own work (CPU time).
#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "data/ItemData.h"
#include "data/ItemTpl.h"
#include "data/World.h"
#include "gui/windows/NotificationItems.h"
#include "player/UserVO.h"
#include "gui/windows/GUIPopup.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCNode.h"
#include "engine/GLState.h"
#include "engine/Mat4.h"
#include "network/VeskuServer.h"
#include "screens/main/MainGUI.h"
#include "screens/main/WidgetsHolder.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

std::string mainGuiBundleRoot()
{
    const char* root = std::getenv("TARVENOR_BUNDLE");
    return root ? root : TARVENOR_BENCH_BUNDLE;
}

bool mainGuiContext()
{
    static bool ok = [] {
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
            return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_Window* w = SDL_CreateWindow("bench", 0, 0, 1000, 800, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!w || !SDL_GL_CreateContext(w))
            return false;
        // The cache index that every state change saves goes to a folder of its own.
        static std::string cache = "/tmp/tarvenor-bench-maingui";
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        cocos2d::setResourceRoot(mainGuiBundleRoot());
        cocos2d::CCDirector::sharedDirector()->setWindowSize(cocos2d::CCSize(1000.0f, 800.0f));
        // The director's projection: without it every widget is drawn in
        // clip space, each glyph covering the window, and a frame measures
        // the rasterizer filling the screen many times over.
        glViewport(0, 0, 1000, 800);
        cocos2d::matrixMode(cocos2d::kGLProjection);
        cocos2d::loadIdentity();
        cocos2d::multMatrix(cocos2d::Mat4::orthographic(0.0f, 1000.0f, 0.0f, 800.0f, -1.0f, 1.0f));
        cocos2d::matrixMode(cocos2d::kGLModelView);
        setLanguageArgument("ru");
        guiScale = 0.512f;
        guiScaleComputed = true;
        return true;
    }();
    return ok;
}

std::shared_ptr<MainGUI> gameScreen()
{
    auto gui = MainGUI::create();
    World::instance().setMainGui(gui);
    gui->setState(MainGUI::StateLoading);
    gui->setState(MainGUI::StateLocation);
    Model::instance()->dispatchQueuedEvents();
    return gui;
}

void BM_LocationFightSwitch(benchmark::State& state)
{
    if (!mainGuiContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto gui = gameScreen();
    const size_t removers = gui->getWidgetsHolder()->removerCount();
    const size_t children = gui->getChildren().size();
    for (auto _ : state) {
        gui->setState(MainGUI::StateFight);
        gui->setState(MainGUI::StateLocation);
        Model::instance()->dispatchQueuedEvents();
    }
    if (gui->getWidgetsHolder()->removerCount() != removers || gui->getChildren().size() != children)
        state.SkipWithError("the game screen grew");
    state.SetItemsProcessed(state.iterations() * 2);
    World::instance().setMainGui(nullptr);
}
BENCHMARK(BM_LocationFightSwitch)->Unit(benchmark::kMicrosecond);

// Frames of the game screen, with or without the busy overlay open.
void gameScreenFrames(benchmark::State& state, bool busy)
{
    if (!mainGuiContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto gui = gameScreen();
    auto root = cocos2d::CCNode::create();
    root->addChild(gui, 0.0f);
    if (busy) {
        VeskuServer::instance().serverTime = 1000.0;
        gui->showLoader("Ремонт", 1e9, true, [] {}, false);
    }
    for (auto _ : state) {
        root->updateTree(1.0f / 60.0f);
        Model::instance()->dispatchQueuedEvents();
        root->visit();
        glFinish();
    }
    World::instance().setMainGui(nullptr);
}

void BM_FrameWithBusyOverlay(benchmark::State& state) { gameScreenFrames(state, true); }
BENCHMARK(BM_FrameWithBusyOverlay)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutOverlay(benchmark::State& state) { gameScreenFrames(state, false); }
BENCHMARK(BM_FrameWithoutOverlay)->Unit(benchmark::kMicrosecond);

// A hint bubble shown and closed again by the same request (one cycle per
// iteration); the popup manager and the Model must not keep anything.
void BM_ShowPopupAndClose(benchmark::State& state)
{
    if (!mainGuiContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto gui = gameScreen();
    auto target = GUIFrame::create();
    target->init_construct();
    target->setSize(40, 40);
    target->setPosition(500, 400, 3);
    gui->addWidget(target, 0, 0.0f);
    auto content = GUIFrame::create();
    content->init_construct();
    content->setSize(120, 60);
    Gui::PopupDef def;
    def.type = 17;
    def.content = content;
    def.target = target;
    def.preferredSides = {2, 1};
    gui->showPopup(def);
    gui->showPopup(def);
    Model::instance()->dispatchQueuedEvents();
    const int32_t popups = gui->getPopupManager() ? gui->getPopupManager()->getChildCount() : 0;
    const size_t listeners = Model::instance()->listenerCount();
    for (auto _ : state) {
        gui->showPopup(def);
        gui->showPopup(def);
        Model::instance()->dispatchQueuedEvents();
    }
    if (gui->getPopupManager()->getChildCount() != popups ||
        Model::instance()->listenerCount() != listeners)
        state.SkipWithError("popups or listeners grew");
    state.SetItemsProcessed(state.iterations());
    World::instance().setMainGui(nullptr);
}
BENCHMARK(BM_ShowPopupAndClose)->Unit(benchmark::kMicrosecond);


// One frame in which 100 item events (145) arrive, each raising a unique-item
// tile, then the frame's update; the tiles leave again between iterations.
void BM_HundredItemEventsInOneFrame(benchmark::State& state)
{
    if (!mainGuiContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    AmfLongMap<ItemTpl> templates;
    core::Amf tpl = core::Amf::makeArray();
    tpl["id"] = core::Amf(77);
    tpl["title"] = "Клинок";
    tpl["uniqueItem"] = core::Amf(true);
    templates.emplace(77, ItemTpl::fromAmf(tpl));
    World::instance().setItemTpls(std::move(templates));
    ItemData item;
    item.setId("u1");
    item.setItemTplId(77);
    ItemPlaceType counts;
    counts.hasCounts = true;
    counts["bag"] = 1;
    item.setPlace(counts);
    World::instance().getUser().bag.addItem(item);
    auto gui = gameScreen();
    auto root = cocos2d::CCNode::create();
    root->addChild(gui, 0.0f);
    const auto& column = gui->getNotifications();
    const EventParams event{{"itemId", std::string("u1")}, {"oldCountInBag", 0}};
    int64_t tiles = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            Model::instance()->dispatchEvent(Evt::ItemInfo, event);
        root->updateTree(1.0f / 60.0f);
        Model::instance()->dispatchQueuedEvents();
        state.PauseTiming();
        tiles += column ? static_cast<int64_t>(column->getChildren().size()) : 0;
        if (column)
            while (!column->getChildren().empty())
                column->removeItem(std::static_pointer_cast<Gui::Notification::Item::Frame>(column->getChildren().back()));
        state.ResumeTiming();
    }
    state.counters["tiles"] = benchmark::Counter(static_cast<double>(tiles), benchmark::Counter::kAvgIterations);
    World::instance().setMainGui(nullptr);
    World::instance().setItemTpls({});
    World::instance().deleteUser();
}
BENCHMARK(BM_HundredItemEventsInOneFrame)->Unit(benchmark::kMillisecond);

// 1,000 window open and close events (316, 317) with the button column's
// and top panel's refresh after each.
void BM_ThousandWindowOpenCloseEvents(benchmark::State& state)
{
    if (!mainGuiContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto gui = gameScreen();
    const EventParams bag{{"module", std::string("bag")}};
    for (auto _ : state) {
        for (int i = 0; i < 500; ++i) {
            Model::instance()->dispatchEvent(Evt::WindowOpened, bag);
            Model::instance()->dispatchEvent(Evt::WindowClosed, bag);
        }
    }
    if (!gui->getOpenModules().empty())
        state.SkipWithError("open window names left");
    state.SetItemsProcessed(state.iterations() * 1000);
    World::instance().setMainGui(nullptr);
}
BENCHMARK(BM_ThousandWindowOpenCloseEvents)->Unit(benchmark::kMillisecond);

} // namespace
