// Windows and input on a real GL context at 1280x800 with the generated GUI
// bundle (run under Xvfb: xvfb-run -a bench_WindowsBench): building a style-3
// window of 200 widgets, the frames of its opening and closing animation
// (each re-renders the window into a texture of its size; the worst frame is
// reported as counters: wall time, and the process's CPU time with the
// software renderer's threads, which a busy machine moves far less),
// replacing the alert's message, and one keystroke in
// a 200-character text field.
#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "data/World.h"
#include "engine/CCData.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTextureCache.h"
#include "engine/GLState.h"
#include "gui/buttons/GUICheckboxFrame.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/widgets/GUISprite.h"
#include "gui/windows/GUIAlert.h"
#include "gui/windows/GUIWindow2.h"
#include "resources/PlistReader.h"
#include "screens/main/MainGUI.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

std::string windowsBundleRoot()
{
    const char* root = std::getenv("TARVENOR_BUNDLE");
    return root ? root : TARVENOR_BENCH_BUNDLE;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::shared_ptr<MainGUI>& benchScreen()
{
    static std::shared_ptr<MainGUI> gui;
    return gui;
}

bool ensureScreen()
{
    static bool ok = [] {
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
            return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_Window* w =
            SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!w || !SDL_GL_CreateContext(w))
            return false;
        cocos2d::setResourceRoot(windowsBundleRoot());
        setLanguageArgument("ru");
        guiScale = 1.0f;
        guiScaleComputed = true;
        auto director = cocos2d::CCDirector::sharedDirector();
        director->setWindowSize(cocos2d::CCSize(float(kWidth), float(kHeight)));
        director->setOrientation(0);
        glViewport(0, 0, kWidth, kHeight);
        cocos2d::matrixMode(cocos2d::kGLProjection);
        cocos2d::loadIdentity();
        cocos2d::multMatrix(cocos2d::Mat4::orthographic(0.0f, float(kWidth), 0.0f, float(kHeight), -1.0f, 1.0f));
        cocos2d::matrixMode(cocos2d::kGLModelView);
        const std::string base = windowsBundleRoot() + "/static/data/atlas_gui";
        const std::string png = readFile(base + ".png");
        auto image = std::make_shared<cocos2d::CCImage>();
        if (png.empty() || !image->initWithPngData(reinterpret_cast<const uint8_t*>(png.data()), int32_t(png.size())))
            return false;
        auto texture = cocos2d::CCTextureCache::sharedTextureCache()->addImageForKey(image, "static/data/atlas_gui.png");
        const std::string plist = readFile(base + ".plist");
        auto dict = readPlistDictionary(cocos2d::CCData::copyOf(plist.data(), plist.size()));
        if (!texture || !dict)
            return false;
        cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithDictionary(dict, texture);
        auto gui = MainGUI::create();
        gui->setSize(kWidth, kHeight);
        World::instance().setMainGui(gui);
        benchScreen() = gui;
        return true;
    }();
    return ok;
}

std::shared_ptr<GUIWindow2> buildWindow200()
{
    auto window = std::make_shared<GUIWindow2>("bench", 3, 0);
    window->init_construct();
    window->setTitle("Окно из двухсот", 1);
    window->setSuperTitle("Проверка");
    window->setLayout(FrameLayout::Flow, 4);
    window->setSize(1000, 640);
    TextStyle style;
    for (int i = 0; i < 200; ++i) {
        GUIWidgetPtr w;
        switch (i % 5) {
        case 0: w = GUILabel::create("Метка " + std::to_string(i), "static/data/font/normal.fnt"); break;
        case 1: w = createTextButton("Кнопка", "Green"); break;
        case 2: w = createYellowCheckbox("Флажок"); break;
        case 3: w = GUIRichTextEdit::create(style, cocos2d::CCSize(120.0f, 30.0f)); break;
        default: w = GUISprite::create("static/data/gui/windows/help_button.png"); break;
        }
        window->addWidget(w, 0, 0.0f);
    }
    return window;
}

void BM_Style3WindowOf200Widgets(benchmark::State& state)
{
    if (!ensureScreen())
        return state.SkipWithError("no GL context or bundle");
    for (auto _ : state) {
        auto window = buildWindow200();
        benchmark::DoNotOptimize(window.get());
    }
}
BENCHMARK(BM_Style3WindowOf200Widgets)->Unit(benchmark::kMillisecond);

void BM_WindowOpenCloseAnimationFrames(benchmark::State& state)
{
    if (!ensureScreen())
        return state.SkipWithError("no GL context or bundle");
    auto gui = benchScreen();
    auto window = buildWindow200();
    window->setPosition(kWidth / 2, kHeight / 2, 3);
    gui->addWidget(window);
    double worst = 0.0, worstCpu = 0.0;
    int64_t frames = 0;
    auto processCpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
    };
    for (auto _ : state) {
        for (bool opening : {true, false}) {
            if (opening)
                window->open();
            else
                window->close();
            do {
                const auto start = std::chrono::steady_clock::now();
                const double startCpu = processCpuMs();
                gui->updateTree(1.0f / 60.0f);
                glClear(GL_COLOR_BUFFER_BIT);
                gui->visit();
                glFinish();
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                worst = std::max(worst, ms);
                worstCpu = std::max(worstCpu, processCpuMs() - startCpu);
                ++frames;
            } while (window->getAnimTime() > 0.0f);
        }
    }
    gui->removeWidget(window);
    state.counters["worst_frame_ms"] = worst;
    state.counters["worst_frame_cpu_ms"] = worstCpu;
    state.counters["frames"] = double(frames);
}
BENCHMARK(BM_WindowOpenCloseAnimationFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

// On a game screen of its own (a main window without a state has no alert,
// and showAlert would return at once): each iteration replaces the message
// on screen, and the alert must be open after it.
void BM_AlertReplaceMessage(benchmark::State& state)
{
    if (!ensureScreen())
        return state.SkipWithError("no GL context or bundle");
    auto gui = MainGUI::create();
    gui->setSize(kWidth, kHeight);
    World::instance().setMainGui(gui);
    gui->setState(MainGUI::StateLoading);
    gui->setState(MainGUI::StateLocation);
    Model::instance()->dispatchQueuedEvents();
    gui->initAlertWindow();
    GUIAlertButtons buttons;
    appendAlertButton(buttons, GUIAlertButtonWithTag("Да", "Green", 1, std::nullopt));
    appendAlertButton(buttons, GUIAlertButtonWithTag("Нет", "Red", 0, std::nullopt));
    bool flip = false;
    bool shown = true;
    for (auto _ : state) {
        gui->showAlert("Информация", flip ? "Предмет продан за {MONEY 100}." : "Недостаточно денег для перемещения.",
                       buttons, false, false, nullptr);
        shown = shown && gui->getAlert() && gui->getAlert()->isOpen();
        flip = !flip;
    }
    if (!shown)
        state.SkipWithError("the alert did not open");
    World::instance().setMainGui(benchScreen());
}
BENCHMARK(BM_AlertReplaceMessage)->Unit(benchmark::kMillisecond);

void BM_KeystrokeIn200CharacterField(benchmark::State& state)
{
    if (!ensureScreen())
        return state.SkipWithError("no GL context or bundle");
    auto gui = benchScreen();
    TextStyle style;
    auto field = GUIRichTextEdit::create(style, cocos2d::CCSize(400.0f, 40.0f));
    gui->addWidget(field);
    field->setText(std::string(199, 'a'));
    field->attachWithIME();
    for (auto _ : state) {
        field->insertText("ж", 2);
        field->deleteBackward();
    }
    state.SetItemsProcessed(state.iterations() * 2);
    field->detachWithIME();
    gui->removeWidget(field);
}
BENCHMARK(BM_KeystrokeIn200CharacterField)->Unit(benchmark::kMicrosecond);

} // namespace
