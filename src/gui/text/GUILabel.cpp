#include "gui/text/GUILabel.h"

#include "app/Locale.h"
#include "core/Model.h"
#include "engine/CCLabelBMFontMultiline.h"
#include "engine/CCLabelTTF.h"
#include "engine/CCTextConversion.h"
#include "gui/core/GUIFrame.h"
#include "gui/text/TextStyle.h"

#include <algorithm>

GUILabelPtr GUILabel::create(const std::string& text, const std::string& font, int32_t wrapWidth, int32_t alignment,
                             bool singleLine)
{
    auto label = std::make_shared<GUILabel>(text, font, wrapWidth, alignment, singleLine, 0.0f, isCjkLanguage());
    label->init_construct();
    return label;
}

GUILabel::GUILabel(const std::string& text, const std::string& font, int32_t wrapWidth, int32_t alignment,
                   bool singleLine, float fontSize, bool useTrueType)
    : text_(text), font_(font), wrapWidth_(wrapWidth), alignment_(alignment), singleLine_(singleLine),
      trueType_(useTrueType), fontSize_(fontSize)
{
    const TtfFontSpec& spec = ttfFontSpecFor(getTtfFontTable(), font);
    if (trueType_) {
        if (fontSize_ == 0.0f)
            fontSize_ = spec.size;
        wrapWidth_ = std::max(wrapWidth_, 0);
        ttf_ = cocos2d::CCLabelTTF::create();
        ttf_->setWidth(float(wrapWidth_));
        ttf_->setHeight(0.0f);
        ttf_->setAlignment(alignment_);
        ttf_->setFontName(spec.fontName);
        ttf_->setFontSize(fontSize_);
        ttf_->setFontColor(spec.color);
        ttf_->setText(text_);
        ttf_->setColor(cocos2d::ccColor3B{255, 255, 255});
        ttf_->setAnchorPoint(cocos2d::CCPoint(0.0f, 0.0f));
        ttf_->setPosition(cocos2d::CCPoint(0.0f, 0.0f));
        ttf_->setScale(scale_);
        addChild(ttf_, 0.0f);
        Model::instance()->addListener(Evt::ResetToLogin, this);
    } else {
        // Bitmap text is drawn at 1.1 x guiScale in every client; in CJK
        // clients the table holds point sizes, not scales.
        scale_ = isCjkLanguage() ? bitmapLabelScale() : spec.size;
        if (scale_ <= 0.0f)
            scale_ = 1.0f;
        bitmap_ = cocos2d::CCLabelBMFontMultiline::create(text_, font_, int32_t(float(wrapWidth_) / scale_),
                                                          uint8_t(alignment_), singleLine_ ? 1 : 0);
        if (bitmap_) {
            bitmap_->setAnchorPoint(cocos2d::CCPoint(0.0f, 0.0f));
            bitmap_->setPosition(cocos2d::CCPoint(0.0f, 0.0f));
            bitmap_->setScale(scale_);
            addChild(bitmap_, 0.0f);
        }
    }
    resizeToText();
}

GUILabel::~GUILabel() = default;

void GUILabel::resizeToText()
{
    // A single-line TrueType label anchors itself at its left middle when it
    // renders; the label keeps it at its corner.
    if (ttf_)
        ttf_->setAnchorPoint(cocos2d::CCPoint(0.0f, 0.0f));
    cocos2d::CCSize size(0.0f, 0.0f);
    if (bitmap_)
        size = bitmap_->getContentSize();
    else if (ttf_)
        size = ttf_->getContentSize();
    setSize(int32_t(size.width * scale_), int32_t(size.height * scale_));
}

void GUILabel::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    // After the reset to the log-in screen the text textures are rendered
    // again.
    if (code == Evt::ResetToLogin && ttf_)
        ttf_->setText(text_);
    GUIWidget::onEvent(code, sender, params);
}

void GUILabel::setOpacity(uint8_t opacity)
{
    GUIWidget::setOpacity(opacity);
    if (bitmap_)
        bitmap_->setOpacity(opacity);
    if (ttf_)
        ttf_->setOpacity(opacity);
}

void GUILabel::setColor(const cocos2d::ccColor3B& color)
{
    GUIWidget::setColor(color);
    if (bitmap_)
        bitmap_->setColor(color);
    if (ttf_)
        ttf_->setColor(color);
}

void GUILabel::setTextScale(float scale)
{
    scale_ = scale;
    if (bitmap_)
        bitmap_->setScale(scale);
    if (ttf_)
        ttf_->setScale(scale);
    resizeToText();
}

void GUILabel::setLineSpacing(int32_t spacing)
{
    if (bitmap_) {
        bitmap_->setLineSpacing(spacing);
    } else if (ttf_) {
        if (ttf_->getLineSpacing() != float(spacing)) {
            ttf_->setLineSpacing(float(spacing));
            if (!text_.empty())
                ttf_->setText(text_);
        }
    }
    resizeToText();
}

void GUILabel::setText(const std::string& text)
{
    if (text == text_)
        return;
    text_ = text;
    showText();
}

void GUILabel::fitToWidth(int32_t width)
{
    const int32_t wanted = std::max(width, 0);
    if (wanted == fitWidth_)
        return;
    fitWidth_ = wanted;
    showText();
}

void GUILabel::fitToRow(const std::vector<GUILabelPtr>& labels)
{
    std::vector<GUILabelPtr> shown;
    GUIFrame* row = nullptr;
    for (const auto& label : labels)
        if (label && label->getParentFrame() && !label->isIgnoredByLayout() && label->isVisible()) {
            if (row && label->getParentFrame() != row)
                continue;
            row = label->getParentFrame();
            label->fitToWidth(0);
            shown.push_back(label);
        }
    if (shown.empty())
        return;
    // The room of all of them: the row's inner width less its other children
    // and one spacing between every two children.
    int64_t room = row->getInnerWidth();
    int64_t children = 0;
    for (const auto& child : row->getChildren()) {
        if (!child || child->isIgnoredByLayout() || !child->isVisible())
            continue;
        ++children;
        if (std::find(shown.begin(), shown.end(), child) == shown.end())
            room -= child->getWidth();
    }
    room -= int64_t(row->getSpacing()) * std::max<int64_t>(children - 1, 0);
    int64_t natural = 0;
    for (const auto& label : shown)
        natural += label->getWidth();
    if (natural <= room)
        return;
    std::stable_sort(shown.begin(), shown.end(),
                     [](const GUILabelPtr& a, const GUILabelPtr& b) { return a->getWidth() < b->getWidth(); });
    int64_t rest = std::max<int64_t>(room, 0);
    for (size_t i = 0; i < shown.size(); ++i) {
        const int64_t share = rest / int64_t(shown.size() - i);
        shown[i]->fitToWidth(int32_t(std::clamp<int64_t>(std::min<int64_t>(shown[i]->getWidth(), share), 1, INT32_MAX)));
        rest -= std::min<int64_t>(shown[i]->getWidth(), rest);
    }
}

void GUILabel::showRawText(const std::string& text)
{
    if (bitmap_)
        bitmap_->setText(text);
    else if (ttf_)
        ttf_->setText(text);
    resizeToText();
}

void GUILabel::showText()
{
    showRawText(text_);
    if (fitWidth_ <= 0 || getWidth() <= fitWidth_)
        return;
    // The longest beginning that fits with the ellipsis, found by halving:
    // a few layouts of a text no longer than the cap, whatever its length.
    constexpr size_t kLongestShown = 512;
    std::wstring wide = cocos2d::utf8ToWide(text_);
    if (wide.size() > kLongestShown)
        wide.resize(kLongestShown);
    const std::wstring ellipsis = L"\u2026";
    auto shown = [&wide, &ellipsis](size_t n) {
        std::wstring cut = wide.substr(0, n);
        while (!cut.empty() && (cut.back() == L' ' || cut.back() == L'\t'))
            cut.pop_back();
        return cocos2d::wideToUtf8(cut + ellipsis);
    };
    size_t low = 0, high = wide.size();
    while (low < high) {
        const size_t middle = (low + high + 1) / 2;
        showRawText(shown(middle));
        if (getWidth() <= fitWidth_)
            low = middle;
        else
            high = middle - 1;
    }
    showRawText(shown(low));
}

std::wstring GUILabel::getDisplayedText() const
{
    if (bitmap_)
        return bitmap_->getText();
    if (ttf_)
        return ttf_->getTextWide();
    return std::wstring();
}

void GUILabel::setTextWithLayout(const std::string& text, int32_t width, int32_t alignment, bool singleLine)
{
    text_ = text;
    const int32_t innerWidth = scale_ != 0.0f ? int32_t(float(width) / scale_) : 0;
    if (bitmap_)
        bitmap_->setTextAndFormat(text_, innerWidth, uint8_t(alignment), singleLine ? 1 : 0);
    else if (ttf_)
        ttf_->setTextAndFormat(text_, innerWidth, alignment);
    resizeToText();
}
