#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace cocos2d {

// One glyph of a bitmap font, as its description file gives it.
struct CCBMFontGlyph {
    uint32_t code = 0;
    float x = 0.0f;      // top-left corner in the atlas, pixels
    float y = 0.0f;
    float width = 0.0f;  // rectangle size, pixels
    float height = 0.0f;
    int32_t xOffset = 0; // from the pen position
    int32_t yOffset = 0; // from the top of the line
    int32_t xAdvance = 0;
};

class CCBMFontConfiguration;
using CCBMFontConfigurationPtr = std::shared_ptr<CCBMFontConfiguration>;

// A parsed text BMFont description: glyph metrics, kerning pairs, line
// height, padding and the atlas image's path. Immutable once parsed; shared
// by every label of the same description path.
class CCBMFontConfiguration {
public:
    struct Padding {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
    };

    CCBMFontConfiguration() = default;
    virtual ~CCBMFontConfiguration() = default;
    CCBMFontConfiguration(const CCBMFontConfiguration&) = delete;
    CCBMFontConfiguration& operator=(const CCBMFontConfiguration&) = delete;

    // True when the file could be read, whatever it holds.
    bool parseFile(const std::string& path);
    // The same rules over text already in memory; the path gives the folder
    // of the atlas image.
    void parseText(const std::string& text, const std::string& path);

    // The glyph of exactly this code, else the fallback glyph (the font's
    // "?", or all zeros when the font has none).
    const CCBMFontGlyph& glyphFor(uint32_t code) const;
    // The pair's amount, 0 when the font has none for it. The first code
    // takes the high 16 bits of the key, so -1 ("no previous character")
    // becomes 0xFFFF there.
    int32_t kerningAmount(int32_t first, int32_t second) const;

    const CCBMFontGlyph& fallbackGlyph() const { return fallback_; }
    const std::map<int32_t, CCBMFontGlyph>& glyphs() const { return glyphs_; }
    uint32_t commonHeight() const { return commonHeight_; }
    const Padding& padding() const { return padding_; }
    const std::string& atlasFile() const { return atlasFile_; }
    size_t kerningCount() const { return kerning_.size(); }

    static uint32_t kerningKey(int32_t first, int32_t second)
    {
        return (uint32_t(first) << 16) | (uint32_t(second) & 0xFFFFu);
    }

private:
    void parseLine(const char* line, size_t length, const std::string& path);

    CCBMFontGlyph fallback_;
    std::map<int32_t, CCBMFontGlyph> glyphs_;
    uint32_t commonHeight_ = 0;
    Padding padding_;
    std::string atlasFile_;
    std::unordered_map<uint32_t, int32_t> kerning_;
};

// The process-wide cache of descriptions, keyed by the path exactly as given.
// A file that cannot be read gives null and is not cached, so a later call
// tries it again.
CCBMFontConfigurationPtr fontConfigurationForFile(const std::string& path);
// Empties the cache (the director's pause); labels keep the configurations
// they hold, later requests parse the files again.
void purgeFontConfigurationCache();

} // namespace cocos2d
