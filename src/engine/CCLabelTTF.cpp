#include "engine/CCLabelTTF.h"

#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCTextConversion.h"
#include "engine/CCTexture2D.h"
#include "platform/FontFiles.h"
#include "core/SplitByDelimiters.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <cstring>
#include <vector>

namespace cocos2d {

namespace ttflabel_detail {

// The open fonts of the labels. A label used to open its font file for every
// measurement and every line; a fresh font also starts with empty glyph
// caches, so a CJK block paid for reading every glyph from the file again.
// Fonts stay open here instead (main thread only, like every label), the
// oldest closed when too many sizes are in use.
class OpenFonts {
public:
    static TTF_Font* get(const std::string& name, float size)
    {
        static OpenFonts fonts;
        return fonts.open(name, int(size));
    }

private:
    static constexpr size_t kMaxOpen = 16;

    struct Entry {
        std::string name;
        int size;
        TTF_Font* font;
    };

    TTF_Font* open(const std::string& name, int size)
    {
        for (const Entry& e : entries_)
            if (e.size == size && e.name == name)
                return e.font;
        const std::string path = platform::trueTypeFontPath(name);
        const std::vector<uint8_t>* bytes = path.empty() ? nullptr : fileBytes(path);
        TTF_Font* font = nullptr;
        if (bytes && !bytes->empty() && bytes->size() <= size_t(INT32_MAX))
            font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, size);
        // A failure is not remembered: the library may not be up yet.
        if (!font)
            return nullptr;
        if (entries_.size() >= kMaxOpen) {
            TTF_CloseFont(entries_.front().font);
            entries_.erase(entries_.begin());
        }
        entries_.push_back(Entry{name, size, font});
        return font;
    }

    // FreeType reads glyphs on demand; from a file every glyph costs seeks
    // and reads, so each font file is read into memory once.
    const std::vector<uint8_t>* fileBytes(const std::string& path)
    {
        auto it = files_.find(path);
        if (it != files_.end())
            return &it->second;
        const CCFileData data = readFileData(path);
        if (!data.getBytes())
            return nullptr;
        std::vector<uint8_t> bytes(data.getBytes(), data.getBytes() + data.getSize());
        return &files_.emplace(path, std::move(bytes)).first->second;
    }

    // Left open at exit: the library may already be shut down by then.
    std::vector<Entry> entries_;
    std::map<std::string, std::vector<uint8_t>> files_;
};

CCSize measure(TTF_Font* font, const std::string& text, float width, float height)
{
    if (!font)
        return CCSize();
    int widest = 0;
    int64_t total = 0;
    for (const std::wstring& line : splitByDelimitersW(utf8ToWide(text), {L"\n"})) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, wideToUtf8(line).c_str(), &w, &h) != 0)
            w = h = 0;
        int64_t rows = 1;
        if (width > 0.0f && float(w) > width)
            rows = int64_t(std::ceil(double(w) / double(width)));
        total += rows * h;
        widest = std::max(widest, w);
    }
    return CCSize(width > 0.0f ? float(int32_t(width)) : float(widest),
                  height > 0.0f ? float(int32_t(height)) : float(total));
}

const std::vector<wchar_t>& breakCharacters()
{
    static const std::vector<wchar_t> list = {L' ', L'.', L',', L'\n', L':', wchar_t(0x30FB)};
    return list;
}

bool isBreak(wchar_t c)
{
    const auto& list = breakCharacters();
    return std::find(list.begin(), list.end(), c) != list.end();
}

struct Line {
    std::string text;
    float width = 0.0f;  // the last measurement made while breaking
    float height = 0.0f;
};

} // namespace ttflabel_detail

CCSize measureTrueTypeText(const std::string& text, const std::string& fontName, float fontSize, float width,
                           float height)
{
    return ttflabel_detail::measure(ttflabel_detail::OpenFonts::get(fontName, fontSize), text, width, height);
}

CCLabelTTFPtr CCLabelTTF::create()
{
    auto label = std::make_shared<CCLabelTTF>();
    label->init();
    return label;
}

CCLabelTTF::CCLabelTTF() = default;
CCLabelTTF::~CCLabelTTF() = default;

void CCLabelTTF::draw()
{
    for (const CCNodePtr& child : children_)
        child->visit();
    CCSprite::draw();
}

void CCLabelTTF::setColor(const ccColor3B& color)
{
    labelColor_ = color;
    const ccColor3B shown{uint8_t(color.r * fontColor_.r / 255), uint8_t(color.g * fontColor_.g / 255),
                          uint8_t(color.b * fontColor_.b / 255)};
    if (!children_.empty()) {
        for (const CCNodePtr& child : children_)
            if (auto* sprite = dynamic_cast<CCSprite*>(child.get()))
                sprite->setColor(shown);
        return;
    }
    CCSprite::setColor(shown);
}

void CCLabelTTF::setText(const std::string& text)
{
    text_ = text;
    renderText();
}

void CCLabelTTF::setTextAndFormat(const std::string& text, int32_t width, int32_t alignment)
{
    text_ = text;
    alignment_ = alignment;
    if (width > 0)
        width_ = float(width);
    singleLine_ = 1;
    setText(text.c_str());
}

const char* CCLabelTTF::getCText() const { return getText().c_str(); }

void CCLabelTTF::setText(const char* text) { setText(std::string(text ? text : "")); }

std::wstring CCLabelTTF::getTextWide() const { return utf8ToWide(text_, text_.size()); }

void CCLabelTTF::renderText()
{
    removeAllChildren();
    if (width_ == 0.0f && height_ == 0.0f)
        renderSingleLine();
    else
        renderBlock();
}

void CCLabelTTF::renderSingleLine()
{
    setAnchorPoint(CCPoint(0.0f, 0.5f));
    auto texture = std::make_shared<CCTexture2D>();
    {
        TTF_Font* font = ttflabel_detail::OpenFonts::get(fontName_, fontSize_);
        SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font, text_.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        // The image's sides are 16-bit: a longer line stays an empty texture
        // rather than wrap its size.
        if (surface && surface->w > 0 && surface->h > 0 && surface->w <= CCImage::kMaxSide &&
            surface->h <= CCImage::kMaxSide && surface->format->BytesPerPixel == 4) {
            const size_t rowBytes = size_t(surface->w) * 4;
            std::unique_ptr<uint8_t[]> pixels(new uint8_t[rowBytes * size_t(surface->h)]);
            if (SDL_MUSTLOCK(surface))
                SDL_LockSurface(surface);
            for (int y = 0; y < surface->h; ++y)
                std::memcpy(pixels.get() + rowBytes * size_t(y),
                            static_cast<const uint8_t*>(surface->pixels) + size_t(surface->pitch) * size_t(y), rowBytes);
            if (SDL_MUSTLOCK(surface))
                SDL_UnlockSurface(surface);
            auto image = std::make_shared<CCImage>();
            image->setPixels(int16_t(surface->w), int16_t(surface->h), 8, true, std::move(pixels));
            texture->initWithImage(image);
        }
        if (surface)
            SDL_FreeSurface(surface);
    }
    setTexture(texture);
    const CCSize size = texture->getContentSize();
    setTextureRect(CCRectangle(CCPoint(), size), false, size);
}

void CCLabelTTF::renderBlock()
{
    namespace td = ttflabel_detail;
    if (getTexture()) {
        setTexture(nullptr);
        setTextureRect(CCRectangle(), false, CCSize());
    }

    TTF_Font* font = td::OpenFonts::get(fontName_, fontSize_);
    const std::wstring text = getTextWide();
    const size_t n = text.size();
    std::vector<td::Line> lines;
    size_t start = 0;
    while (start < n) {
        size_t cursor = start, end = n, remembered = n;
        bool overflow = false;
        CCSize last;
        for (;;) {
            last = td::measure(font, wideToUtf8(text.substr(start, cursor - start)), 0.0f, 0.0f);
            if (last.width > width_ && cursor - start > 2) {
                overflow = true;
                break;
            }
            if (cursor == n) {
                overflow = last.width > width_;
                break;
            }
            const wchar_t c = text[cursor];
            if (c == L'\n' && cursor != start) {
                end = cursor;
                break;
            }
            ++cursor;
            if (!singleLine_ && td::isBreak(c))
                remembered = cursor;
        }
        if (overflow) {
            if (td::isBreak(text[remembered - 1])) {
                end = remembered;
            } else {
                const size_t back = singleLine_ ? 2 : 1;
                // A line always takes at least one character (one left empty
                // would start the next line at the same place for ever), and
                // never ends before it starts.
                const size_t least = singleLine_ ? start : start + 1;
                end = cursor >= least + back ? cursor - back : least;
            }
        }
        const std::wstring line = text.substr(start, end - start);
        td::Line entry;
        entry.text = wideToUtf8(line);
        entry.width = last.width;
        entry.height = last.height;
        if (singleLine_ && width_ <= last.width && (line.empty() || !td::isBreak(line.back())))
            entry.text += "\xE2\x80\xA6";
        lines.push_back(std::move(entry));
        start = end < n && text[end] == L'\n' ? end + 1 : end;
        if (singleLine_)
            break;
    }

    std::vector<CCLabelTTFPtr> labels;
    for (const td::Line& line : lines) {
        CCLabelTTFPtr label = CCLabelTTF::create();
        label->width_ = 0.0f;
        label->height_ = 0.0f;
        label->fontName_ = fontName_;
        label->fontSize_ = fontSize_;
        label->styleFlag_ = 0;
        label->fontColor_ = fontColor_;
        label->setText(line.text);
        label->setColor(ccColor3B{255, 255, 255});
        label->setColor(labelColor_);
        labels.push_back(label);
    }

    CCSize block;
    for (size_t i = 0; i < lines.size(); ++i) {
        const float spacing = i == 0 ? 0.0f : lineSpacing_;
        if (std::max(block.width, lines[i].width) <= 0.0f) {
            block = td::measure(font, lines[i].text, 0.0f, 0.0f);
        } else {
            block.width = std::max(block.width, lines[i].width);
            block.height += lines[i].height + spacing;
        }
    }
    width_ = std::max(width_, block.width);
    height_ = std::max(height_, block.height);
    setContentSize(CCSize(width_, height_));
    setAnchorPoint(CCPoint(0.0f, 1.0f));

    const float count = float(labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        const CCLabelTTFPtr& label = labels[i];
        addChild(label, 0.0f);
        const float y = height_ - float(i) * (height_ / count + lineSpacing_);
        switch (alignment_) {
        case kAlignLeft:
            label->setAnchorPoint(CCPoint(0.0f, 1.0f));
            label->setPosition(CCPoint(0.0f, y));
            break;
        case kAlignCenter:
            label->setAnchorPoint(CCPoint(0.5f, 1.0f));
            label->setPosition(CCPoint(width_ / 2.0f, y));
            break;
        case kAlignRight:
            label->setAnchorPoint(CCPoint(1.0f, 1.0f));
            label->setPosition(CCPoint(width_, y));
            break;
        default:
            break;
        }
    }
}

} // namespace cocos2d
