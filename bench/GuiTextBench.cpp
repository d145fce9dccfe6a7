// Text widgets on a real GL context (run under Xvfb: xvfb-run -a
// bench_GuiTextBench): a label's text change against the bare engine label,
// the rich-text view on a 20-word line with tags and on a 200-word text, the
// hostile table (short words, line breaks, unknown smileys, unclosed openers
// at 1 KB, 8 KB and the view's cap, plus 64 KB of words cut to the cap), the
// markup tokenizer per token, and 500 lazy pictures waiting while 500 files
// arrive. Also the GUI atlas's decode and upload.
#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "engine/CCData.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCLabelBMFontMultiline.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"
#include "gui/core/GUIFrame.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextView.h"
#include "gui/widgets/GUILazySprite.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string bundleRoot()
{
    const char* root = std::getenv("TARVENOR_BUNDLE");
    return root ? root : TARVENOR_BENCH_BUNDLE;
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
        cocos2d::setResourceRoot(bundleRoot());
        setLanguageArgument("ru");
        guiScale = 0.512f;
        guiScaleComputed = true;
        return true;
    }();
    return ok;
}

const char* const kWord20 = "Приключенияпутника20"; // 20 characters

void BM_EngineLabelSetText(benchmark::State& state)
{
    if (!ensureContext())
        return state.SkipWithError("no GL context");
    auto label = cocos2d::CCLabelBMFontMultiline::create("", "static/data/font/normal.fnt", 0, 0, 0);
    bool flip = false;
    for (auto _ : state) {
        label->setText(std::string(flip ? "a" : "b") + kWord20);
        flip = !flip;
    }
}
BENCHMARK(BM_EngineLabelSetText);

void BM_GUILabelSetText(benchmark::State& state)
{
    if (!ensureContext())
        return state.SkipWithError("no GL context");
    auto frame = GUIFrame::createWithSize(400, 100);
    auto label = GUILabel::create("", "static/data/font/normal.fnt");
    frame->addWidget(label);
    bool flip = false;
    for (auto _ : state) {
        label->setText(std::string(flip ? "a" : "b") + kWord20);
        flip = !flip;
    }
}
BENCHMARK(BM_GUILabelSetText);

std::string words(int count, bool tags)
{
    static const char* const pool[] = {"the", "dragon", "sleeps", "under", "золотой", "горой", "while", "heroes",
                                       "gather", "near"};
    std::string text;
    for (int i = 0; i < count; ++i) {
        std::string w = pool[i % 10];
        if (tags && i % 5 == 1)
            w = "<b>" + w + "</b>";
        if (tags && i % 5 == 3)
            w = "<font color=#ff8040>" + w + "</font>";
        text += (i ? " " : "") + w;
    }
    return text;
}

void richText(benchmark::State& state, int count, bool tags)
{
    if (!ensureContext())
        return state.SkipWithError("no GL context");
    auto view = GUIRichTextView::create(600, 0);
    const std::string text = words(count, tags);
    for (auto _ : state)
        view->setText(text, 0, true);
}

void BM_RichTextLine20WordsWithTags(benchmark::State& state) { richText(state, 20, true); }
BENCHMARK(BM_RichTextLine20WordsWithTags)->Unit(benchmark::kMicrosecond);

void BM_RichText200Words(benchmark::State& state) { richText(state, 200, false); }
BENCHMARK(BM_RichText200Words)->Unit(benchmark::kMicrosecond);

// Texts a hostile server or player may send, made of one unit repeated: the
// time per unit must not grow with the text (layout linear in the text).
// Counter "per_word": seconds per unit laid out (units past the cap count
// as the cap's share only).
const char* const kHostileUnits[] = {"word ", "a\n", "(xyzzy)", "{(<"};
const char* const kHostileNames[] = {"words", "line_breaks", "unknown_smileys", "open_braces"};

void BM_RichTextHostile(benchmark::State& state)
{
    if (!ensureContext())
        return state.SkipWithError("no GL context");
    const std::string unit = kHostileUnits[state.range(0)];
    const size_t bytes = size_t(state.range(1));
    std::string text;
    text.reserve(bytes + unit.size());
    while (text.size() + unit.size() <= bytes)
        text += unit;
    size_t laidOut = std::min(text.size(), GUIRichTextView::kMaxTextBytes) / unit.size();
    if (unit.find('\n') != std::string::npos)
        laidOut = std::min(laidOut, GUIRichTextView::kMaxTextLines);
    auto view = GUICustomRichTextView::create(600, 0);
    for (auto _ : state)
        view->setText(text, 0, true);
    state.SetLabel(kHostileNames[state.range(0)]);
    state.counters["per_word"] = benchmark::Counter(double(laidOut), benchmark::Counter::kIsIterationInvariantRate |
                                                                         benchmark::Counter::kInvert);
    state.counters["widgets"] = double(view->getWidgetCount());
    state.counters["height"] = double(view->getHeight());
}
BENCHMARK(BM_RichTextHostile)
    ->ArgsProduct({{0, 1, 2, 3}, {1024, 8 * 1024, int64_t(GUIRichTextView::kMaxTextBytes), 64 * 1024}})
    ->Unit(benchmark::kMillisecond);

// Drawing 64 KB of words (what the view keeps of them) once laid out.
void BM_RichTextHostileDraw(benchmark::State& state)
{
    if (!ensureContext())
        return state.SkipWithError("no GL context");
    std::string text;
    while (text.size() < 64 * 1024)
        text += "word ";
    auto view = GUICustomRichTextView::create(600, 0);
    view->setText(text);
    for (auto _ : state) {
        view->visit();
        glFinish();
    }
    state.counters["widgets"] = double(view->getWidgetCount());
}
BENCHMARK(BM_RichTextHostileDraw)->Unit(benchmark::kMillisecond);

void BM_MarkupTokensPerToken(benchmark::State& state)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "word <b>bold</b> {tag,1} (smile) ";
    size_t tokens = 0;
    for (auto _ : state) {
        auto t = splitMarkupTokens(text);
        tokens += t.size();
        benchmark::DoNotOptimize(t);
    }
    state.SetItemsProcessed(int64_t(tokens));
}
BENCHMARK(BM_MarkupTokensPerToken);

// 500 lazy pictures wait for their files (bundle names that do not exist:
// the worker's reads fail unseen, as nothing collects them); 500 arrivals
// (Evt 293) reach them through Model, each matched by url. With pictures,
// each arrival also decodes and uploads a 48 x 48 PNG.
void lazyArrivals(benchmark::State& state, bool withPictures)
{
    if (!ensureContext())
        return state.SkipWithError("no GL context");
    static const std::string cacheHome = [] {
        char dir[] = "/tmp/tarvenor-bench-XXXXXX";
        const char* made = ::mkdtemp(dir);
        return std::string(made ? made : "/tmp");
    }();
    setenv("XDG_CACHE_HOME", cacheHome.c_str(), 1);
    const std::string png = [] {
        std::ifstream in(bundleRoot() + "/static/data/gui/items/item1.png", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    if (png.empty())
        return state.SkipWithError("no bundle picture");
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<GUILazySpritePtr> sprites;
        std::vector<std::string> urls;
        for (int i = 0; i < 500; ++i) {
            urls.push_back("static/bench/lazy" + std::to_string(i) + ".png");
            sprites.push_back(GUILazySprite::create(urls.back(), 0.0f));
        }
        std::vector<EventParams> arrivals(500);
        for (int i = 0; i < 500; ++i) {
            EventParams& p = arrivals[size_t(i)];
            p["url"] = urls[size_t(499 - i)];
            p["success"] = withPictures;
            if (withPictures)
                p["data"] = cocos2d::CCData::copyOf(png.data(), png.size());
        }
        state.ResumeTiming();
        for (const EventParams& p : arrivals)
            Model::instance()->dispatchEvent(Evt::ResourceLoaded, p);
        state.PauseTiming();
        sprites.clear();
        cocos2d::CCTextureCache::sharedTextureCache()->removeUnusedTextures();
        state.ResumeTiming();
    }
}
void BM_LazySpritesArrivals500(benchmark::State& state) { lazyArrivals(state, false); }
BENCHMARK(BM_LazySpritesArrivals500)->Unit(benchmark::kMillisecond);

void BM_LazySpritesArrivals500WithPictures(benchmark::State& state) { lazyArrivals(state, true); }
BENCHMARK(BM_LazySpritesArrivals500WithPictures)->Unit(benchmark::kMillisecond);

void BM_GuiAtlasDecodeAndUpload(benchmark::State& state)
{
    if (!ensureContext())
        return state.SkipWithError("no GL context");
    std::ifstream in(bundleRoot() + "/static/data/atlas_gui.png", std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state) {
        auto image = std::make_shared<cocos2d::CCImage>();
        image->initWithPngData(reinterpret_cast<const uint8_t*>(png.data()), int32_t(png.size()));
        auto texture = std::make_shared<cocos2d::CCTexture2D>();
        texture->initWithImage(image);
        benchmark::DoNotOptimize(texture);
    }
}
BENCHMARK(BM_GuiAtlasDecodeAndUpload)->Unit(benchmark::kMillisecond);

} // namespace
