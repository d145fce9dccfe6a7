#include "engine/CCLabelBMFontMultiline.h"

#include "engine/CCSprite.h"
#include "engine/CCTextConversion.h"
#include "engine/CCTextureCache.h"

#include <algorithm>
#include <vector>

namespace cocos2d {

namespace bmlabel_detail {

bool isBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

} // namespace bmlabel_detail

// The width of every line of the stored text and the widest of them.
struct CCLabelBMFontMultiline::LineMetrics {
    std::vector<int32_t> widths;
    int32_t layoutWidth = 0;
};

CCLabelBMFontMultilinePtr CCLabelBMFontMultiline::create(const std::string& text, const std::string& fontPath,
                                                         int32_t width, uint8_t alignment, uint8_t singleLine)
{
    auto label = std::make_shared<CCLabelBMFontMultiline>();
    if (!label->initWithText(text, fontPath, width, alignment, singleLine))
        return nullptr;
    return label;
}

CCLabelBMFontMultiline::CCLabelBMFontMultiline() = default;
CCLabelBMFontMultiline::~CCLabelBMFontMultiline() = default;

bool CCLabelBMFontMultiline::initWithText(const std::string& text, const std::string& fontPath, int32_t width,
                                          uint8_t alignment, uint8_t singleLine)
{
    CCBMFontConfigurationPtr configuration = fontConfigurationForFile(fontPath);
    if (!configuration)
        return false;
    configuration_ = configuration;
    width_ = float(width);
    alignment_ = alignment;
    singleLine_ = singleLine;
    std::wstring wrapped = wrapText(utf8ToWide(text), width, singleLine);

    CCTexture2DPtr texture = CCTextureCache::sharedTextureCache()->addImage(configuration_->atlasFile());
    // The atlas refuses capacities beyond its 16-bit indices; it grows on
    // demand (up to that limit) anyway.
    const uint32_t capacity = uint32_t(std::min<size_t>(std::max<size_t>(wrapped.size(), 4), CCTextureAtlas::kMaxQuads));
    if (!initWithTexture(capacity, texture))
        return false;

    opacity_ = 255;
    color_ = ccColor3B{255, 255, 255};
    setContentSize(CCSize());
    opacityModifyRGB_ = texture && texture->hasPremultipliedAlpha();
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    text_ = std::move(wrapped);
    layoutGlyphs();
    return true;
}

void CCLabelBMFontMultiline::setOpacity(uint8_t opacity)
{
    opacity_ = opacity;
    if (const CCTextureAtlasPtr& atlas = getTextureAtlas())
        atlas->setColor(ccColor4B{color_.r, color_.g, color_.b, opacity_}, false);
}

void CCLabelBMFontMultiline::setColor(const ccColor3B& color)
{
    color_ = color;
    if (const CCTextureAtlasPtr& atlas = getTextureAtlas())
        atlas->setColor(ccColor4B{color_.r, color_.g, color_.b, opacity_}, false);
}

void CCLabelBMFontMultiline::setText(const std::string& text) { setText(utf8ToWide(text)); }

void CCLabelBMFontMultiline::setText(const std::wstring& text)
{
    text_ = wrapText(text, int32_t(width_), singleLine_);
    layoutGlyphs();
}

void CCLabelBMFontMultiline::setTextAndFormat(const std::string& text, int32_t width, uint8_t alignment,
                                              uint8_t singleLine)
{
    setTextAndFormat(utf8ToWide(text), width, alignment, singleLine);
}

void CCLabelBMFontMultiline::setTextAndFormat(const std::wstring& text, int32_t width, uint8_t alignment,
                                              uint8_t singleLine)
{
    width_ = float(width);
    alignment_ = alignment;
    singleLine_ = singleLine;
    setText(text);
}

void CCLabelBMFontMultiline::setAnchorPoint(const CCPoint& point)
{
    if (point == anchorPoint_)
        return;
    anchorPoint_ = point;
    anchorPointInPoints_ = CCPoint(contentSize_.width * point.x, contentSize_.height * point.y);
    markDirty();
    layoutGlyphs();
}

void CCLabelBMFontMultiline::setLineSpacing(int32_t spacing)
{
    lineSpacing_ = spacing;
    layoutGlyphs();
}

int32_t CCLabelBMFontMultiline::lineWidth(const std::wstring& text) const { return lineWidthAt(text, 0); }

int32_t CCLabelBMFontMultiline::lineWidthAt(const std::wstring& text, size_t start) const
{
    if (!configuration_)
        return 0;
    int32_t width = 0;
    int32_t previous = -1;
    for (size_t i = start; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\n' || c == 0)
            break;
        if (uint32_t(c) < 32)
            continue;
        width += configuration_->kerningAmount(previous, int32_t(c)) + configuration_->glyphFor(uint32_t(c)).xAdvance;
        previous = int32_t(c);
    }
    return width;
}

// Widths grow by one character or word at a time, carrying the kerning state
// of the line, instead of measuring the whole line again at every step: the
// result is the same, the cost linear in the text.
std::wstring CCLabelBMFontMultiline::wrapText(const std::wstring& text, int32_t width, uint8_t singleLine) const
{
    if (width <= 0 || !configuration_)
        return text;
    const CCBMFontConfiguration& font = *configuration_;

    std::wstring output;
    std::wstring line;
    int32_t lineWidth = 0;     // width of the current line
    int32_t linePrevious = -1; // its last character of code 32 or more
    bool cut = false;

    auto flush = [&output, &line, &lineWidth, &linePrevious] {
        if (!output.empty())
            output.push_back(L'\n');
        output += line;
        line.clear();
        lineWidth = 0;
        linePrevious = -1;
    };
    auto advance = [&font](int32_t& w, int32_t& previous, wchar_t c) {
        if (uint32_t(c) < 32)
            return;
        w += font.kerningAmount(previous, int32_t(c)) + font.glyphFor(uint32_t(c)).xAdvance;
        previous = int32_t(c);
    };

    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const wchar_t c = text[i];
        if (bmlabel_detail::isBlank(c)) {
            line.push_back(c);
            advance(lineWidth, linePrevious, c);
            ++i;
        } else if (c == L'\n') {
            flush();
            ++i;
            if (singleLine)
                break;
        } else if (uint32_t(c) < 32) {
            ++i; // carriage returns and other controls
        } else if (!singleLine) {
            size_t end = i;
            while (end < n && uint32_t(text[end]) > 32) {
                ++end;
                if (text[end - 1] == L'-')
                    break;
            }
            int32_t w = lineWidth, previous = linePrevious;
            for (size_t k = i; k < end; ++k)
                advance(w, previous, text[k]);
            if (lineWidth != 0 && w > width) {
                while (line.size() > 1 && bmlabel_detail::isBlank(line.back()))
                    line.pop_back();
                flush();
                continue; // the same word again, on the empty line
            }
            line.append(text, i, end - i);
            lineWidth = w;
            linePrevious = previous;
            i = end;
        } else {
            int32_t w = lineWidth, previous = linePrevious;
            advance(w, previous, c);
            if (lineWidth != 0 && w > width) {
                flush();
                cut = true;
                break;
            }
            line.push_back(c);
            lineWidth = w;
            linePrevious = previous;
            ++i;
        }
    }
    if (!line.empty())
        flush();
    else if (!text.empty() && text.back() == L'\n')
        output.push_back(L'\n');
    if (cut && output.size() > 3)
        output.replace(output.size() - 3, 3, L"...");
    return output;
}

CCLabelBMFontMultiline::LineMetrics CCLabelBMFontMultiline::measureLines() const
{
    LineMetrics m;
    m.layoutWidth = int32_t(width_);
    m.widths.push_back(lineWidthAt(text_, 0));
    for (size_t i = 0; i < text_.size(); ++i)
        if (text_[i] == L'\n')
            m.widths.push_back(lineWidthAt(text_, i + 1));
    for (int32_t w : m.widths)
        m.layoutWidth = std::max(m.layoutWidth, w);
    return m;
}

namespace bmlabel_detail {

int32_t penStart(uint8_t alignment, int32_t layoutWidth, int32_t lineWidth)
{
    switch (alignment) {
    case CCLabelBMFontMultiline::kAlignCenter: return (layoutWidth - lineWidth) / 2;
    case CCLabelBMFontMultiline::kAlignRight: return layoutWidth - lineWidth;
    default: return 0;
    }
}

} // namespace bmlabel_detail

void CCLabelBMFontMultiline::layoutGlyphs()
{
    CCSpriteBatchNode::removeAllChildren();
    if (!configuration_)
        return;
    const CCBMFontConfiguration& font = *configuration_;
    const int64_t common = int64_t(font.commonHeight());
    if (text_.empty()) {
        setContentSize(CCSize(width_, float(common)));
        return;
    }
    const LineMetrics m = measureLines();
    const int64_t lines = int64_t(m.widths.size());
    const int64_t totalHeight = lines * common + (lines - 1) * lineSpacing_;
    int64_t baseY = totalHeight - common;
    size_t lineIndex = 0;
    int32_t penX = bmlabel_detail::penStart(alignment_, m.layoutWidth, m.widths[0]);
    int16_t previous = -1;
    const CCTexture2DPtr texture = getTexture();

    for (wchar_t ch : text_) {
        const uint16_t c = uint16_t(ch);
        if (c == L'\n') {
            ++lineIndex;
            baseY -= common + lineSpacing_;
            penX = bmlabel_detail::penStart(alignment_, m.layoutWidth, m.widths[lineIndex]);
            continue;
        }
        if (c < 32)
            continue;
        const int32_t kerning = font.kerningAmount(previous, c);
        const CCBMFontGlyph& glyph = font.glyphFor(c);
        const CCRectangle rect(CCPoint(glyph.x, glyph.y), CCSize(glyph.width, glyph.height));

        // The glyph's quad is computed by a sprite that lives only until
        // its quad is in the atlas.
        auto sprite = std::make_shared<CCSprite>();
        sprite->setTexture(texture);
        sprite->setTextureRect(rect, false, rect.size);
        const int32_t fromTop = int32_t(common - glyph.yOffset);
        const float x = float(kerning) + (float(penX + glyph.xOffset) + glyph.width * 0.5f);
        const float y = float(baseY + fromTop) - glyph.height * 0.5f;
        sprite->setPosition(CCPoint(x, y));
        sprite->setVisible(true);
        sprite->setOpacityModifyRGB(opacityModifyRGB_);
        sprite->setColor(color_);
        sprite->setOpacity(opacity_);
        insertQuadFromSprite(sprite, -1);

        penX += kerning + glyph.xAdvance;
        previous = int16_t(c);
    }
    setContentSize(CCSize(float(m.layoutWidth), float(totalHeight)));
}

CCPoint CCLabelBMFontMultiline::caretPosition(int32_t index) const
{
    if (text_.empty() || !configuration_)
        return CCPoint();
    const CCBMFontConfiguration& font = *configuration_;
    const int64_t common = int64_t(font.commonHeight());
    const LineMetrics m = measureLines();
    const int64_t lines = int64_t(m.widths.size());
    int64_t y = (lines - 1) * (common + lineSpacing_);
    size_t lineIndex = 0;
    int32_t penX = bmlabel_detail::penStart(alignment_, m.layoutWidth, m.widths[0]);
    int16_t previous = -1;

    for (size_t i = 0; i < text_.size(); ++i) {
        const uint16_t c = uint16_t(text_[i]);
        const bool here = index >= 0 && size_t(index) == i;
        if (c == L'\n') {
            if (here)
                return CCPoint(float(penX), float(y));
            ++lineIndex;
            y -= common + lineSpacing_;
            penX = bmlabel_detail::penStart(alignment_, m.layoutWidth, m.widths[lineIndex]);
            continue;
        }
        if (c < 32)
            continue;
        if (here)
            return CCPoint(float(penX), float(y));
        penX += font.kerningAmount(previous, c) + font.glyphFor(c).xAdvance;
        previous = int16_t(c);
    }
    return CCPoint(float(penX), float(y));
}

} // namespace cocos2d
