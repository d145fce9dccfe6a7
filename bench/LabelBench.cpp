// Layout cost of text labels, on a real GL context (run under Xvfb:
// xvfb-run -a bench_LabelBench): a 2,000-character Russian text wrapped and
// laid out in the bundle's normal bitmap font, and a 200-character CJK text
// broken into lines of a TrueType block label.
#include "engine/CCFileUtils.h"
#include "engine/CCLabelBMFontMultiline.h"
#include "engine/CCLabelTTF.h"
#include "engine/CCTextConversion.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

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
        cocos2d::setResourceRoot(root ? root : TARVENOR_BENCH_BUNDLE);
        return true;
    }();
    return ok;
}

// Repeats the phrase until the text holds exactly count characters.
std::string textOf(const char* phrase, size_t count)
{
    const std::wstring unit = cocos2d::utf8ToWide(phrase);
    std::wstring text;
    while (text.size() < count)
        text += unit;
    text.resize(count);
    return cocos2d::wideToUtf8(text);
}

void BM_BitmapLabelRussianText(benchmark::State& state)
{
    if (!ensureContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    const std::string text = textOf(
        "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\xD1\x81\xD1\x82\xD0\xB2\xD1\x83\xD0\xB5\xD0\xBC, "
        "\xD0\xBF\xD1\x83\xD1\x82\xD0\xBD\xD0\xB8\xD0\xBA! \xD0\x97\xD0\xB0\xD0\xB4\xD0\xB0\xD0\xBD\xD0\xB8\xD0\xB5 "
        "\xD0\xB2\xD1\x8B\xD0\xBF\xD0\xBE\xD0\xBB\xD0\xBD\xD0\xB5\xD0\xBD\xD0\xBE \xE2\x80\x94 "
        "\xD0\xBD\xD0\xB0\xD0\xB3\xD1\x80\xD0\xB0\xD0\xB4\xD0\xB0 \xD0\xB6\xD0\xB4\xD1\x91\xD1\x82. ",
        2000);
    auto label = cocos2d::CCLabelBMFontMultiline::create("", "static/data/font/normal.fnt", 400, 0, 0);
    if (!label) {
        state.SkipWithError("no bundle font");
        return;
    }
    for (auto _ : state) {
        label->setText(text);
        benchmark::DoNotOptimize(label->getContentSize());
    }
    state.counters["lines"] = double(std::count(label->getText().begin(), label->getText().end(), L'\n') + 1);
    state.counters["quads"] = double(label->getTextureAtlas()->getTotalQuads());
}
BENCHMARK(BM_BitmapLabelRussianText)->Unit(benchmark::kMillisecond);

void BM_TrueTypeBlockCJKText(benchmark::State& state)
{
    if (!ensureContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    // "Welcome to the world of Tarvenor. The journey begins, warrior!"
    const std::string text = textOf("\xE6\xAC\xA2\xE8\xBF\x8E\xE6\x9D\xA5\xE5\x88\xB0\xE5\xA1\x94\xE5\xB0\x94"
                                    "\xE9\x9F\xA6\xE8\xAF\xBA\xE7\x9A\x84\xE4\xB8\x96\xE7\x95\x8C\xE3\x80\x82"
                                    "\xE6\x97\x85\xE7\xA8\x8B\xE5\xBC\x80\xE5\xA7\x8B\xE4\xBA\x86\xEF\xBC\x8C"
                                    "\xE5\x8B\x87\xE5\xA3\xAB\xEF\xBC\x81",
                                    200);
    auto label = cocos2d::CCLabelTTF::create();
    label->setFontName("Arial Unicode");
    label->setFontSize(14);
    for (auto _ : state) {
        // Block rendering keeps the widest block it has measured; each round
        // starts from the same width.
        label->setWidth(300);
        label->setHeight(0);
        label->setText(text);
        benchmark::DoNotOptimize(label->getContentSize());
    }
    state.counters["lines"] = double(label->getChildren().size());
}
BENCHMARK(BM_TrueTypeBlockCJKText)->Unit(benchmark::kMillisecond);

} // namespace
