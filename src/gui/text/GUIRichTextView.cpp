#include "gui/text/GUIRichTextView.h"

#include "app/Locale.h"
#include "core/Amf.h"
#include "core/HtmlColor.h"
#include "core/MarkupEscape.h"
#include "core/SafeFormat.h"
#include "engine/CCTextConversion.h"
#include "gui/text/GUILabel.h"
#include "core/MarkupEscape.h"
#include "resources/CacheNames.h"
#include "resources/StringUtils.h"
#include "resources/URI.h"

#include <algorithm>
#include <cctype>

namespace richtext_detail {

WidgetList single(const GUIWidgetPtr& widget)
{
    return std::make_shared<std::vector<GUIWidgetPtr>>(1, widget);
}

void append(WidgetList& list, const GUIWidgetPtr& widget)
{
    if (!list)
        list = std::make_shared<std::vector<GUIWidgetPtr>>();
    list->push_back(widget);
}

std::string lowerAscii(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The host of an address or bare domain: after the scheme, before the path,
// without user information and port, lower-cased.
std::string hostOf(const std::string& address)
{
    size_t start = address.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    const size_t end = address.find_first_of("/?#\\ \t", start);
    std::string authority = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const size_t at = authority.rfind('@');
    if (at != std::string::npos)
        authority = authority.substr(at + 1);
    const size_t colon = authority.find(':');
    if (colon != std::string::npos)
        authority = authority.substr(0, colon);
    while (!authority.empty() && authority.back() == '.')
        authority.pop_back();
    return lowerAscii(authority);
}

// The "info_domain" of the current game connection; empty without one.
std::string infoDomain()
{
    const core::Amf* entry = currentEntryRecord();
    if (!entry)
        return std::string();
    const core::Amf& record = *entry;
    if (!record.isArray() || !record.hasKey("info_domain") || !record["info_domain"].isString())
        return std::string();
    return record["info_domain"].toString();
}

} // namespace richtext_detail

std::string addressHost(const std::string& address) { return richtext_detail::hostOf(address); }

std::string currentInfoDomain() { return richtext_detail::infoDomain(); }

WidgetList mergeWidgetLists(const WidgetList& a, const WidgetList& b)
{
    if (!b || b->empty())
        return a ? a : b;
    if (!a || a->empty())
        return b;
    auto out = std::make_shared<std::vector<GUIWidgetPtr>>(*a);
    out->insert(out->end(), b->begin(), b->end());
    return out;
}

bool hasAddressOnDomain(const std::string& text, const std::string& infoDomain)
{
    std::string domain = infoDomain;
    if (!domain.empty() && domain.back() == '/')
        domain.pop_back();
    const std::string domainHost = richtext_detail::hostOf(domain);
    if (domainHost.empty())
        return false;
    // The address of each word starts at its first scheme; later schemes of
    // the same word (in a query, say) do not count.
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = text.find_first_not_of(" \t\r\n", i);
        if (start == std::string::npos)
            break;
        size_t end = text.find_first_of(" \t\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        const size_t a = std::min(word.find("http://"), word.find("https://"));
        if (a != std::string::npos) {
            const std::string host = richtext_detail::hostOf(word.substr(a));
            if (host == domainHost ||
                (host.size() > domainHost.size() &&
                 host.compare(host.size() - domainHost.size(), domainHost.size(), domainHost) == 0 &&
                 host[host.size() - domainHost.size() - 1] == '.'))
                return true;
        }
        i = end;
    }
    return false;
}

// --- RichTextLink ----------------------------------------------------------------

RichTextLink::RichTextLink(const GUIWidgetPtr& w, const EventParams& p) : widget(w), params(p)
{
    updateRect();
    if (!widget)
        return;
    if (const auto* alt = findAnyValue<EventParams>(params, "altdata")) {
        widget->tooltipData() = *alt;
        widget->setFlag(WidgetFlag::HasTooltip, true);
        widget->setTouchTransparent(false);
    }
}

void RichTextLink::updateRect(GUIWidget* overrideWidget)
{
    GUIWidget* w = overrideWidget ? overrideWidget : widget.get();
    if (!w)
        return;
    left = w->getLeft();
    bottom = w->getBottom();
    if (GUIFrame* line = w->getParentFrame()) {
        left += line->getLeft();
        bottom += line->getBottom();
    }
    width = w->getWidth();
    height = w->getHeight();
}

// --- Tokenizer ----------------------------------------------------------------------

std::vector<std::string> splitMarkupTokens(const std::string& text)
{
    std::vector<std::string> tokens;
    // The next closer of each kind found so far (npos: none to the end). A
    // later opener reuses it while it lies ahead, so that openers without
    // closers ("{{{{...") do not search the rest of the text each time.
    const char closers[3] = {')', '>', '}'};
    size_t nextClose[3] = {0, 0, 0};
    bool searched[3] = {false, false, false};
    size_t p = 0;
    while (p < text.size()) {
        size_t open = text.find_first_of("(<{", p);
        while (open != std::string::npos && open > 0 && text[open - 1] == kMarkupLiteral)
            open = text.find_first_of("(<{", open + 1);
        if (open == std::string::npos) {
            tokens.push_back(text.substr(p));
            break;
        }
        if (open > p)
            tokens.push_back(text.substr(p, open - p));
        const int kind = text[open] == '(' ? 0 : text[open] == '<' ? 1 : 2;
        if (!searched[kind] || (nextClose[kind] != std::string::npos && nextClose[kind] <= open)) {
            // An element's closing brace marked as text belongs to an argument.
            size_t close = text.find(closers[kind], open + 1);
            while (close != std::string::npos && text[close - 1] == kMarkupLiteral)
                close = text.find(closers[kind], close + 1);
            nextClose[kind] = close;
            searched[kind] = true;
        }
        const size_t close = nextClose[kind];
        if (close == std::string::npos) {
            tokens.push_back(text.substr(open, 1));
            p = open + 1;
        } else {
            tokens.push_back(text.substr(open, close - open + 1));
            p = close + 1;
        }
    }
    return tokens;
}

void appendWidgetList(WidgetList& list, const WidgetList& more)
{
    if (!more || more->empty())
        return;
    if (!list)
        list = std::make_shared<std::vector<GUIWidgetPtr>>();
    list->insert(list->end(), more->begin(), more->end());
}

WidgetList tokenizeMarkup(GUIRichTextView& view, const GUIFramePtr& container, const std::string& text)
{
    WidgetList result;
    for (const std::string& token : splitMarkupTokens(text)) {
        const size_t n = token.size();
        const std::string inner = n >= 2 ? token.substr(1, n - 2) : std::string();
        WidgetList made;
        if (n >= 2 && token.front() == '<' && token.back() == '>') {
            made = view.processHtmlTag(container, inner);
        } else if (n >= 2 && token.front() == '{' && token.back() == '}') {
            made = view.processTag(container, inner);
        } else if (view.currentStyle().allowSmileys && n >= 2 && token.front() == '(' && token.back() == ')') {
            made = view.processSmile(container, inner);
        } else if ((token.find("http://") != std::string::npos || token.find("https://") != std::string::npos) &&
                   hasAddressOnDomain(token, richtext_detail::infoDomain())) {
            made = view.processUrl(container, token);
        } else if (n >= 2 && token.compare(0, 2, "*#") == 0) {
            made = view.processColorText(container, token);
        } else {
            made = view.processText(container, token);
        }
        appendWidgetList(result, made);
    }
    return result;
}

std::string capRichText(const std::string& text)
{
    const size_t bytes = std::min(text.size(), GUIRichTextView::kMaxTextBytes);
    std::string out;
    size_t lines = 0;
    for (size_t i = 0; i < bytes && out.empty(); ++i) {
        if (text[i] == '\n' && ++lines >= GUIRichTextView::kMaxTextLines)
            out = text.substr(0, i).append(core::Amf::LogTextCutMarker);
    }
    if (out.empty()) {
        if (text.size() <= GUIRichTextView::kMaxTextBytes)
            return text;
        out = text.substr(0, GUIRichTextView::kMaxTextBytes + 1);
    }
    // The log's cut form: what fits, then the cut mark, within the byte cap.
    core::Amf::capLogText(out, GUIRichTextView::kMaxTextBytes);
    return out;
}

// --- The view ----------------------------------------------------------------------------

GUIRichTextViewPtr GUIRichTextView::create(int32_t width, int32_t height)
{
    auto view = std::make_shared<GUIRichTextView>(width, height);
    view->init_construct();
    return view;
}

GUIRichTextView::GUIRichTextView(int32_t width, int32_t height) : GUIFrame(width, height)
{
    autoWidth_ = false;
    autoHeight_ = height == 0;
    setLayout(FrameLayout::Vertical, 0);
    styles_.push_back(TextStyle());
}

GUIRichTextView::~GUIRichTextView() = default;

void GUIRichTextView::popStyle()
{
    if (styles_.size() > 1)
        styles_.pop_back();
}

void GUIRichTextView::setText(const std::string& text, int32_t lineSpacing, bool force)
{
    if (text == text_ && !force)
        return;
    text_ = text;
    const std::string working = replaceAll(replaceAll(capRichText(text), "\r\n", "\n"), "\n", "<br />");
    const int32_t align = styleAlignmentFlags(currentStyle());
    setChildAlignment(align);
    auto content = GUIFrame::create();
    content->init_construct();
    content->setLayout(FrameLayout::None, 0);
    content->setSize(width_, height_);
    content->setAutoHeight(autoHeight_);
    content->setAutoWidth(autoWidth_);
    content->setChildAlignment(align);
    currentLine_.reset();
    links_.clear();
    spaceWidth_ = -1;
    deferLineLayout_ = true;
    deferredLines_.clear();
    tokenizeMarkup(*this, content, working);
    deferLineLayout_ = false;
    for (auto& line : deferredLines_)
        line.first->setLayout(FrameLayout::Flow, line.second);
    deferredLines_.clear();
    content->setLayout(FrameLayout::Vertical, lineSpacing);
    for (auto& link : links_)
        link.updateRect();
    setLayout(FrameLayout::None, 0);
    if (content_)
        removeWidget(content_, false);
    content_ = content;
    addWidget(content_, 0, 0.0f);
    setLayout(FrameLayout::Vertical, 0);
}

void GUIRichTextView::setWidth(int32_t width)
{
    width = std::max(width, 0);
    if (width == width_)
        return;
    if (currentLine_) {
        currentLine_->setAutoWidth(false);
        currentLine_->setWidth(width);
    }
    for (auto& link : links_)
        link.updateRect();
    GUIWidget::setSize(width, height_);
}

void GUIRichTextView::appendWidget(const GUIFramePtr& container, const GUIWidgetPtr& widget)
{
    if (!currentLine_) {
        const TextStyle& style = currentStyle();
        // One measure per font and text: a text of many short lines would
        // otherwise make a blank label for each.
        if (spaceWidth_ < 0 || spaceFont_ != style.font) {
            spaceFont_ = style.font;
            spaceWidth_ = GUILabel::create(" ", style.font, 0, 0, false)->getWidth();
        }
        const int32_t space = spaceWidth_;
        currentLine_ = GUIFrame::create();
        currentLine_->init_construct();
        if (deferLineLayout_)
            deferredLines_.emplace_back(currentLine_, space);
        else
            currentLine_->setLayout(FrameLayout::Flow, space);
        currentLine_->setChildAlignment(styleAlignmentFlags(style));
        currentLine_->setAutoHeight(true);
        currentLine_->setAutoWidth(container->isAutoWidth());
        if (!container->isAutoWidth())
            currentLine_->setWidth(container->getWidth());
        container->addWidget(currentLine_, container->getChildCount(), 1.0f);
    }
    currentLine_->addWidget(widget, 0, 0.0f);
}

WidgetList GUIRichTextView::processText(const GUIFramePtr& container, const std::string& token)
{
    WidgetList out;
    const std::wstring wide = cocos2d::utf8ToWide(token);
    std::wstring word;
    auto flush = [&] {
        if (word.empty())
            return;
        const TextStyle& style = currentStyle();
        auto label = GUILabel::create(cocos2d::wideToUtf8(word), style.font, 0, 0, false);
        label->setColor(style.color);
        appendWidget(container, label);
        richtext_detail::append(out, label);
        word.clear();
    };
    for (wchar_t c : wide) {
        if (c == wchar_t(kMarkupLiteral))
            continue;
        if (uint32_t(c) < 33) {
            flush();
            continue;
        }
        word.push_back(c);
        if (c == L'-')
            flush();
    }
    flush();
    return out;
}

WidgetList GUIRichTextView::processTag(const GUIFramePtr&, const std::string&) { return nullptr; }

WidgetList GUIRichTextView::processSmile(const GUIFramePtr&, const std::string&) { return nullptr; }

WidgetList GUIRichTextView::lineBreak(const GUIFramePtr& container)
{
    WidgetList out;
    if (!currentLine_) {
        auto blank = GUILabel::create(" ", currentStyle().font, 0, 0, false);
        appendWidget(container, blank);
        out = richtext_detail::single(blank);
    }
    currentLine_.reset();
    return out;
}

WidgetList GUIRichTextView::processHtmlTag(const GUIFramePtr& container, const std::string& inner)
{
    const std::vector<std::string> words = splitString(inner, ' ');
    const std::string first = words.empty() ? std::string() : toLower(words[0]);
    if (first == "b") {
        TextStyle style = currentStyle();
        style.bold = true;
        style.resolveFont();
        pushStyle(style);
        return nullptr;
    }
    if (first == "/b" || first == "/font") {
        popStyle();
        return nullptr;
    }
    if (first == "br" || first == "br/")
        return lineBreak(container);
    if (first == "font") {
        for (const std::string& word : words) {
            if (word.find("color=") == std::string::npos)
                continue;
            std::vector<std::string> parts = splitString(word, '=');
            if (parts.size() < 2)
                continue;
            uint32_t value = 0;
            parseColor(value, trim(parts[1]));
            TextStyle style = currentStyle();
            style.color = cocos2d::ccColor3B{uint8_t((value >> 16) & 0xFF), uint8_t((value >> 8) & 0xFF),
                                             uint8_t(value & 0xFF)};
            pushStyle(style);
        }
        return nullptr;
    }
    return tokenizeMarkup(*this, container, inner);
}

WidgetList GUIRichTextView::processColorText(const GUIFramePtr& container, const std::string& token)
{
    uint32_t value = 0;
    parseColor(value, token.substr(1, 7));
    TextStyle style = currentStyle();
    style.color =
        cocos2d::ccColor3B{uint8_t((value >> 16) & 0xFF), uint8_t((value >> 8) & 0xFF), uint8_t(value & 0xFF)};
    pushStyle(style);
    if (token.size() >= 9)
        return processText(container, token.substr(8));
    return nullptr;
}

WidgetList GUIRichTextView::processUrl(const GUIFramePtr& container, const std::string& token)
{
    const std::vector<std::string> words = splitString(token, ' ');
    if (words.size() == 1)
        return processTag(container, "link " + escapeMarkupArgument(localizeText("ссылка") + " ") + "," +
                                         escapeMarkupArgument(token));
    WidgetList out;
    for (const std::string& word : words)
        appendWidgetList(out, tokenizeMarkup(*this, container, word + " "));
    return out;
}
