#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/text/TextStyle.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

// The widgets one token of markup produced; empty when it produced none.
using WidgetList = std::shared_ptr<std::vector<GUIWidgetPtr>>;

// a when b is empty, b when a is empty, otherwise a new list of a's widgets
// followed by b's; neither input changes.
WidgetList mergeWidgetLists(const WidgetList& a, const WidgetList& b);

// One widget of a text that belongs to a link or carries extra data, with
// its rectangle in content-frame coordinates.
struct RichTextLink {
    RichTextLink(const GUIWidgetPtr& widget, const EventParams& params);

    // Recomputes the rectangle from the widget (or the override) and its line.
    void updateRect(GUIWidget* overrideWidget = nullptr);

    GUIWidgetPtr widget;
    EventParams params;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t width = 0;
    int32_t height = 0;
};

class GUIRichTextView;
using GUIRichTextViewPtr = std::shared_ptr<GUIRichTextView>;

// A text in the markup language laid out as widgets: every word a label,
// words flowing in line frames stacked in one content frame. HTML-like tags
// (b, font color=, br), the colour prefix "*#RRGGBB" and addresses on the
// game's information site are handled here; game tags in braces and smileys
// in parentheses go to processTag and processSmile, which subclasses fill.
class GUIRichTextView : public GUIFrame {
public:
    // What one view lays out: a longer text, or one with more line breaks,
    // is cut (as log texts are) before it is read, so that a hostile text
    // cannot take seconds to lay out or make a view of a million pixels.
    static constexpr size_t kMaxTextBytes = 16 * 1024;
    static constexpr size_t kMaxTextLines = 1000;

    // A height of 0 makes the view grow with its text.
    static GUIRichTextViewPtr create(int32_t width, int32_t height);

    GUIRichTextView(int32_t width, int32_t height);
    ~GUIRichTextView() override;

    void setWidth(int32_t width) override;

    virtual void setText(const std::string& text, int32_t lineSpacing = 0, bool force = false);
    virtual WidgetList processColorText(const GUIFramePtr& container, const std::string& token);
    virtual WidgetList processUrl(const GUIFramePtr& container, const std::string& token);
    virtual WidgetList processText(const GUIFramePtr& container, const std::string& token);
    virtual WidgetList processTag(const GUIFramePtr& container, const std::string& inner);
    virtual WidgetList processHtmlTag(const GUIFramePtr& container, const std::string& inner);
    virtual WidgetList processSmile(const GUIFramePtr& container, const std::string& inner);

    // Adds the widget to the current line, starting a line when there is none.
    void appendWidget(const GUIFramePtr& container, const GUIWidgetPtr& widget);
    void addLink(const RichTextLink& link) { links_.push_back(link); }

    // The style stack: the last entry applies to what is laid out next; pops
    // leave at least one entry.
    void pushStyle(const TextStyle& style) { styles_.push_back(style); }
    void popStyle();
    const TextStyle& currentStyle() const { return styles_.back(); }
    const std::deque<TextStyle>& styles() const { return styles_; }

    const std::string& getText() const { return text_; }
    const std::vector<RichTextLink>& getLinks() const { return links_; }
    const GUIFramePtr& getContent() const { return content_; }
    const GUIFramePtr& getCurrentLine() const { return currentLine_; }

protected:
    WidgetList lineBreak(const GUIFramePtr& container);

    std::vector<RichTextLink> links_;
    std::string text_;
    GUIFramePtr currentLine_;
    GUIFramePtr content_;
    std::deque<TextStyle> styles_;
    // While setText lays a text out, lines take their flow layout once at
    // the end instead of once per word; (line, spacing) in creation order.
    bool deferLineLayout_ = false;
    std::vector<std::pair<GUIFramePtr, int32_t>> deferredLines_;
    // The width of a blank in spaceFont_; -1 until measured for a text.
    std::string spaceFont_;
    int32_t spaceWidth_ = -1;
};

// Appends more's widgets to list, which belongs to the caller alone (made
// when null; more is never shared into it).
void appendWidgetList(WidgetList& list, const WidgetList& more);

// The text a view lays out: at most kMaxTextBytes and kMaxTextLines line
// breaks (the cut mark's own included), a longer text cut in the log's form
// (ending in "... [cut]").
std::string capRichText(const std::string& text);

// Phase 1 of the tokenizer: plain runs and bracketed tokens ("(...)",
// "<...>", "{...}", no nesting; an opener without closer is a token of its
// own). An opener, or a closer, right after kMarkupLiteral is text.
std::vector<std::string> splitMarkupTokens(const std::string& text);

// Lays the text out into the container through the view's handlers and
// returns every widget made, in order.
WidgetList tokenizeMarkup(GUIRichTextView& view, const GUIFramePtr& container, const std::string& text);

// Whether some web address in the text has the host of the information
// domain or a subdomain of it. Never with an empty domain.
bool hasAddressOnDomain(const std::string& text, const std::string& infoDomain);

// The host of an address or bare domain (no scheme, user, port or path),
// lower-cased.
std::string addressHost(const std::string& address);
// The "info_domain" of the current game connection; empty without one.
std::string currentInfoDomain();

