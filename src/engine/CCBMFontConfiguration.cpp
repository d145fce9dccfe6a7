#include "engine/CCBMFontConfiguration.h"

#include "engine/CCFileUtils.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace cocos2d {

namespace bmfont_detail {

bool startsWith(std::string_view line, std::string_view prefix)
{
    return line.size() >= prefix.size() && line.compare(0, prefix.size(), prefix) == 0;
}

// The text from the first occurrence of the key up to the next blank or the
// end of the line, as a C string for sscanf; empty when the key is absent.
std::string valueToken(std::string_view line, std::string_view key)
{
    const size_t at = line.find(key);
    if (at == std::string_view::npos)
        return std::string();
    size_t end = line.find(' ', at);
    if (end == std::string_view::npos)
        end = line.size();
    return std::string(line.substr(at, end - at));
}

// A value that is missing or does not parse stays 0.
template <typename T>
T readValue(std::string_view line, const char* key, const char* format)
{
    T value{};
    const std::string token = valueToken(line, key);
    if (!token.empty() && std::sscanf(token.c_str(), format, &value) != 1)
        value = T{};
    return value;
}

} // namespace bmfont_detail

bool CCBMFontConfiguration::parseFile(const std::string& path)
{
    const CCFileData data = readFileData(fullPathForFilename(path));
    if (!data.getBytes())
        return false;
    parseText(std::string(reinterpret_cast<const char*>(data.getBytes()), size_t(data.getSize())), path);
    return true;
}

void CCBMFontConfiguration::parseText(const std::string& text, const std::string& path)
{
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            parseLine(text.data() + start, end - start, path);
        start = end + 1;
    }
    auto question = glyphs_.find('?');
    if (question != glyphs_.end())
        fallback_ = question->second;
}

void CCBMFontConfiguration::parseLine(const char* data, size_t length, const std::string& path)
{
    namespace bd = bmfont_detail;
    const std::string_view line(data, length);
    if (bd::startsWith(line, "info face")) {
        // The file gives top, right, bottom, left.
        int32_t p[4] = {0, 0, 0, 0};
        const std::string token = bd::valueToken(line, "padding=");
        if (!token.empty())
            std::sscanf(token.c_str(), "padding=%d,%d,%d,%d", &p[0], &p[1], &p[2], &p[3]);
        padding_.top = p[0];
        padding_.right = p[1];
        padding_.bottom = p[2];
        padding_.left = p[3];
    } else if (bd::startsWith(line, "common lineHeight")) {
        commonHeight_ = bd::readValue<unsigned>(line, "lineHeight=", "lineHeight=%u");
    } else if (bd::startsWith(line, "page id")) {
        const size_t open = line.find('"');
        const size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
        if (close == std::string_view::npos)
            return;
        const size_t slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
        atlasFile_ = folder + std::string(line.substr(open + 1, close - open - 1));
    } else if (bd::startsWith(line, "chars c")) {
        // The glyph count; the map grows as the lines come.
    } else if (bd::startsWith(line, "char")) {
        CCBMFontGlyph g;
        g.code = bd::readValue<unsigned>(line, "id=", "id=%u");
        g.x = bd::readValue<float>(line, "x=", "x=%f");
        g.y = bd::readValue<float>(line, "y=", "y=%f");
        g.width = bd::readValue<float>(line, "width=", "width=%f");
        g.height = bd::readValue<float>(line, "height=", "height=%f");
        g.xOffset = bd::readValue<int>(line, "xoffset=", "xoffset=%d");
        g.yOffset = bd::readValue<int>(line, "yoffset=", "yoffset=%d");
        g.xAdvance = bd::readValue<int>(line, "xadvance=", "xadvance=%d");
        glyphs_[int32_t(g.code)] = g;
    } else if (bd::startsWith(line, "kernings count")) {
        // The pair count; the table grows as the lines come.
    } else if (bd::startsWith(line, "kerning first")) {
        const int first = bd::readValue<int>(line, "first=", "first=%d");
        const int second = bd::readValue<int>(line, "second=", "second=%d");
        const int amount = bd::readValue<int>(line, "amount=", "amount=%d");
        // A repeated pair shadows the earlier one.
        kerning_[kerningKey(first, second)] = amount;
    }
}

const CCBMFontGlyph& CCBMFontConfiguration::glyphFor(uint32_t code) const
{
    auto it = glyphs_.find(int32_t(code));
    return it != glyphs_.end() ? it->second : fallback_;
}

int32_t CCBMFontConfiguration::kerningAmount(int32_t first, int32_t second) const
{
    if (kerning_.empty())
        return 0;
    auto it = kerning_.find(kerningKey(first, second));
    return it != kerning_.end() ? it->second : 0;
}

namespace bmfont_cache_detail {

std::map<std::string, CCBMFontConfigurationPtr>& cache()
{
    static std::map<std::string, CCBMFontConfigurationPtr> entries;
    return entries;
}

} // namespace bmfont_cache_detail

void purgeFontConfigurationCache() { bmfont_cache_detail::cache().clear(); }

CCBMFontConfigurationPtr fontConfigurationForFile(const std::string& path)
{
    auto& cache = bmfont_cache_detail::cache();
    auto it = cache.find(path);
    if (it != cache.end())
        return it->second;
    auto configuration = std::make_shared<CCBMFontConfiguration>();
    if (!configuration->parseFile(path))
        return nullptr;
    cache.emplace(path, configuration);
    return configuration;
}

} // namespace cocos2d
