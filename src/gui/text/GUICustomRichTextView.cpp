#include "gui/text/GUICustomRichTextView.h"

#include "app/GuiScale.h"
#include "core/MarkupEscape.h"
#include "core/Model.h"
#include "engine/CCPoint.h"
#include "engine/CCSize.h"
#include "gui/core/GuiHost.h"
#include "gui/widgets/GUILazySprite.h"
#include "resources/StringUtils.h"

#include <algorithm>
#include <cctype>

namespace custom_richtext_detail {

bool argumentMarkAt(const std::string& text, size_t i)
{
    return text[i] == kMarkupLiteral && i + 1 < text.size() && (text[i + 1] == ',' || text[i + 1] == '}');
}

// The argument with the marks escapeMarkupArgument put before "," and "}"
// taken off.
std::string unmarkArgument(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!argumentMarkAt(text, i))
            out.push_back(text[i]);
    return out;
}

// The arguments split at the commas not marked as text, unmarked. A last
// empty argument (a trailing comma) is dropped.
std::vector<std::string> splitMarkupArguments(const std::string& rest)
{
    std::vector<std::string> args(1);
    for (size_t i = 0; i < rest.size(); ++i) {
        if (argumentMarkAt(rest, i))
            args.back().push_back(rest[++i]);
        else if (rest[i] == ',')
            args.emplace_back();
        else
            args.back().push_back(rest[i]);
    }
    if (args.back().empty())
        args.pop_back();
    return args;
}

} // namespace custom_richtext_detail

MarkupElement parseMarkupElement(const std::string& text)
{
    MarkupElement out;
    const size_t end = std::min(text.find_first_of(" <"), text.size());
    std::string name = text.substr(0, end);
    trim(name);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    out.name = std::move(name);
    std::string rest = text.substr(end);
    trim(rest);
    if (rest.empty())
        return out;
    // An argument holding markup is the whole rest; an escaped "<" is text.
    bool markupArgument = false;
    for (size_t lt = rest.find('<'); lt != std::string::npos && !markupArgument; lt = rest.find('<', lt + 1))
        markupArgument = lt == 0 || rest[lt - 1] != kMarkupLiteral;
    if (markupArgument) {
        out.args.push_back(custom_richtext_detail::unmarkArgument(rest));
    } else {
        out.args = custom_richtext_detail::splitMarkupArguments(rest);
    }
    return out;
}

GUICustomRichTextViewPtr GUICustomRichTextView::create(const cocos2d::CCSize& size)
{
    return create(int32_t(size.width), int32_t(size.height));
}

GUICustomRichTextViewPtr GUICustomRichTextView::create(int32_t width, int32_t height)
{
    auto view = std::make_shared<GUICustomRichTextView>(width, height);
    view->setActionTarget(view.get(), 0);
    view->init_construct();
    return view;
}

GUICustomRichTextView::GUICustomRichTextView(int32_t width, int32_t height) : GUIRichTextView(width, height) {}

GUICustomRichTextView::~GUICustomRichTextView() = default;

void GUICustomRichTextView::setText(const std::string& text, int32_t lineSpacing, bool force)
{
    smileyCount_ = 0;
    GUIRichTextView::setText(text, lineSpacing, force);
}

WidgetList GUICustomRichTextView::processTag(const GUIFramePtr& container, const std::string& inner)
{
    const MarkupElement element = parseMarkupElement(inner);
    if (guiHost().layoutMarkupElement(*this, container, element.name, element.args))
        return nullptr;
    WidgetList out = processText(container, "{");
    out = mergeWidgetLists(out, tokenizeMarkup(*this, container, inner));
    return mergeWidgetLists(out, processText(container, "}"));
}

WidgetList GUICustomRichTextView::processSmile(const GUIFramePtr& container, const std::string& inner)
{
    if (maxSmileys_ != 0 && smileyCount_ >= maxSmileys_)
        return nullptr;
    GuiHost::Smiley smile;
    if (!guiHost().findSmiley("(" + inner + ")", smile)) {
        WidgetList out = processText(container, "(");
        out = mergeWidgetLists(out, tokenizeMarkup(*this, container, inner));
        return mergeWidgetLists(out, processText(container, ")"));
    }
    auto frame = GUIFrame::create();
    frame->init_construct();
    frame->setLayout(FrameLayout::Horizontal, 0);
    frame->setChildAlignment(3);
    frame->setAutoWidth(true);
    frame->setAutoHeight(true);
    const int32_t pad = int32_t(4 * guiScale);
    frame->setPadding(pad, 0, pad, 0);
    auto picture = GUILazySprite::create(smile.picture, 0.0f);
    frame->addWidget(picture, 0, 0.0f);
    WidgetList out = appendInlineWidget(container, frame);
    if (smileyLinks_) {
        EventParams alt;
        alt["type"] = std::string("text");
        alt["text"] = "<b>" + smile.title + "</b>" + "\n" + smile.code;
        alt["allowSmiles"] = false;
        addLink(RichTextLink(frame, EventParams{{"tag", std::string("smile")}, {"code", inner}, {"altdata", alt}}));
    }
    ++smileyCount_;
    return out;
}

WidgetList GUICustomRichTextView::appendInlineWidget(const GUIFramePtr& container, const GUIWidgetPtr& widget)
{
    appendWidget(container, widget);
    return std::make_shared<std::vector<GUIWidgetPtr>>(1, widget);
}

WidgetList GUICustomRichTextView::appendIcon(const GUIFramePtr& container, const std::string& path)
{
    return appendInlineWidget(container, GUILazySprite::create(path, 0.0f));
}

WidgetList GUICustomRichTextView::layoutInStyle(const GUIFramePtr& container, const TextStyle& style,
                                                const std::string& text)
{
    pushStyle(style);
    WidgetList out = tokenizeMarkup(*this, container, text);
    popStyle();
    return out;
}

void GUICustomRichTextView::linkWidgets(const WidgetList& list, const EventParams& params)
{
    if (!list)
        return;
    for (const GUIWidgetPtr& widget : *list)
        addLink(RichTextLink(widget, params));
}

WidgetList GUICustomRichTextView::addLinkedText(const GUIFramePtr& container, const TextStyle& style,
                                                const std::string& text, const EventParams& params)
{
    WidgetList out = layoutInStyle(container, style, text);
    linkWidgets(out, params);
    return out;
}

const RichTextLink* GUICustomRichTextView::linkAt(float x, float y) const
{
    for (const RichTextLink& link : links_) {
        if (x >= float(link.left) && x <= float(link.left) + float(link.width) && y >= float(link.bottom) &&
            y <= float(link.bottom) + float(link.height))
            return &link;
    }
    return nullptr;
}

void GUICustomRichTextView::onWidgetAction(GUIWidget* sender, int32_t, Evt evt, WidgetParam& param)
{
    if (sender != this || evt != Evt::WidgetClick || !content_)
        return;
    const uint32_t packed = uint32_t(param.i);
    const cocos2d::CCPoint gl(float(int16_t(packed & 0xFFFF)), float(int16_t((packed >> 16) & 0xFFFF)));
    // Link rectangles are kept in the content frame's coordinates.
    const cocos2d::CCPoint local = content_->convertToNodeSpace(gl);
    const RichTextLink* link = linkAt(local.x, local.y);
    if (!link)
        return;
    EventParams params = link->params;
    params["item"] = link->widget;
    Model::instance()->queueEvent(Evt::TextLinkClicked, params);
}
