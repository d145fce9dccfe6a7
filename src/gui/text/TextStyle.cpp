#include "gui/text/TextStyle.h"

#include "app/GuiScale.h"
#include "app/Locale.h"

#include <mutex>

const char* const kUndefinedFontKey = "undefined.fnt";

TextStyle::TextStyle() { resolveFont(); }

TextStyle::TextStyle(bool boldFlag, const std::string& fontFile, const cocos2d::ccColor3B& textColor)
    : bold(boldFlag), color(textColor), font(fontFile)
{
    resolveFont();
}

void TextStyle::resolveFont()
{
    for (const auto& family : fontFamilies()) {
        if (font == family[0] || font == family[1] || font == family[2]) {
            font = outlined ? family[2] : bold ? family[1] : family[0];
            return;
        }
    }
}

int32_t styleAlignmentFlags(const TextStyle& style)
{
    int32_t h = 4;
    if (style.horizontalAlignment == 1)
        h = 8;
    else if (style.horizontalAlignment == 2)
        h = 1;
    int32_t v = 2;
    if (style.verticalAlignment == 1)
        v = 0x10;
    else if (style.verticalAlignment == 2)
        v = 0x20;
    return h | v;
}

const std::vector<std::array<std::string, 3>>& fontFamilies()
{
    static const std::vector<std::array<std::string, 3>> families = [] {
        std::vector<std::array<std::string, 3>> out;
        for (const char* name : {"small", "normal", "large", "huge"}) {
            const std::string base = std::string("static/data/font/") + name;
            out.push_back({base + ".fnt", base + "_bold.fnt", base + "_outlined.fnt"});
        }
        return out;
    }();
    return families;
}

TtfFontTable buildTtfFontTable(bool cjk, float scale)
{
    struct Row {
        const char* key;
        float factor;
        cocos2d::ccColor3B color;
    };
    const cocos2d::ccColor3B white{255, 255, 255};
    const Row rows[] = {
        {"static/data/font/area.fnt", 26, white},
        {"static/data/font/huge_bold.fnt", 46, white},
        {"static/data/font/huge_outlined.fnt", 42, white},
        {"static/data/font/huge.fnt", 46, white},
        {"static/data/font/invert.fnt", 32, {92, 64, 51}},
        {"static/data/font/large_bold.fnt", 32, white},
        {"static/data/font/large_outlined.fnt", 30, white},
        {"static/data/font/large.fnt", 28, white},
        {"static/data/font/normal_bold.fnt", 28, white},
        {"static/data/font/normal_gradient.fnt", 30, {254, 219, 10}},
        {"static/data/font/normal_outlined.fnt", 28, white},
        {"static/data/font/normal.fnt", 28, white},
        {"static/data/font/small_bold.fnt", 26, white},
        {"static/data/font/small_gradient.fnt", 26, {254, 219, 10}},
        {"static/data/font/small_outlined.fnt", 20, white},
        {"static/data/font/small.fnt", 26, white},
        {"static/data/font/login_large.fnt", 80, {244, 188, 87}},
        {"static/data/font/login_normal.fnt", 50, white},
        {"static/data/font/login_small.fnt", 36, white},
        {kUndefinedFontKey, 36, {255, 25, 25}},
    };
    TtfFontTable table;
    for (const Row& row : rows) {
        TtfFontSpec spec;
        spec.fontName = std::string(row.key) == kUndefinedFontKey ? "Zapfino" : "Arial Unicode";
        spec.size = cjk ? row.factor * scale : 1.1f * scale;
        spec.outline = false;
        spec.color = row.color;
        table[row.key] = spec;
    }
    return table;
}

namespace textstyle_detail {

struct BuiltTable {
    TtfFontTable table;
    float bitmapScale = 1.0f;
};

std::mutex& builtTableMutex()
{
    static std::mutex mutex;
    return mutex;
}

BuiltTable& builtTableStorage()
{
    static BuiltTable built;
    return built;
}

bool& builtTableReady()
{
    static bool ready = false;
    return ready;
}

void fillBuiltTable()
{
    const float scale = getGuiScale();
    BuiltTable& built = builtTableStorage();
    built.table = buildTtfFontTable(isCjkLanguage(), scale);
    built.bitmapScale = 1.1f * scale;
    builtTableReady() = true;
}

const BuiltTable& builtTable()
{
    std::lock_guard<std::mutex> lock(builtTableMutex());
    if (!builtTableReady())
        fillBuiltTable();
    return builtTableStorage();
}

} // namespace textstyle_detail

const TtfFontTable& getTtfFontTable() { return textstyle_detail::builtTable().table; }

void rebuildTtfFontTable()
{
    std::lock_guard<std::mutex> lock(textstyle_detail::builtTableMutex());
    textstyle_detail::fillBuiltTable();
}

float bitmapLabelScale() { return textstyle_detail::builtTable().bitmapScale; }

const TtfFontSpec& ttfFontSpecFor(const TtfFontTable& table, const std::string& font)
{
    auto it = table.find(font);
    if (it == table.end())
        it = table.find(kUndefinedFontKey);
    return it->second;
}
