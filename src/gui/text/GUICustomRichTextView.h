#pragma once

#include "gui/text/GUIRichTextView.h"

#include <string>
#include <vector>

namespace cocos2d {
class CCSize;
}

class GUICustomRichTextView;
using GUICustomRichTextViewPtr = std::shared_ptr<GUICustomRichTextView>;

// One element of the markup: the text between "{" and "}" read as a
// lower-cased name and its comma-separated arguments (blanks kept). An
// argument text holding "<" is one argument. A "," or "}" that
// escapeMarkupArgument marked is part of its argument, its mark taken off.
struct MarkupElement {
    std::string name;
    std::vector<std::string> args;
};
MarkupElement parseMarkupElement(const std::string& text);

// The standard text widget: rich text whose elements in braces become game
// widgets and links ({money 1500}, {item 42}, {userinfo Nick}, ...) and whose
// smiley codes become pictures. A click on a link queues
// Evt::TextLinkClicked with the link's map plus "item", the clicked widget.
class GUICustomRichTextView : public GUIRichTextView {
public:
    static GUICustomRichTextViewPtr create(const cocos2d::CCSize& size);
    static GUICustomRichTextViewPtr create(int32_t width, int32_t height);

    GUICustomRichTextView(int32_t width, int32_t height);
    ~GUICustomRichTextView() override;

    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;
    void setText(const std::string& text, int32_t lineSpacing = 0, bool force = false) override;
    WidgetList processTag(const GUIFramePtr& container, const std::string& inner) override;
    WidgetList processSmile(const GUIFramePtr& container, const std::string& inner) override;

    // Places one widget at the end of the frame's current line; returns a
    // list of that widget.
    WidgetList appendInlineWidget(const GUIFramePtr& container, const GUIWidgetPtr& widget);
    // Places a lazily loaded picture inline.
    WidgetList appendIcon(const GUIFramePtr& container, const std::string& path);
    // Lays the text out in the style, which is pushed for it and popped.
    WidgetList layoutInStyle(const GUIFramePtr& container, const TextStyle& style, const std::string& text);
    // Lays the text out in the style and makes every widget it made a link
    // with the map.
    WidgetList addLinkedText(const GUIFramePtr& container, const TextStyle& style, const std::string& text,
                             const EventParams& params);
    // Makes each widget of the list a link with the map.
    void linkWidgets(const WidgetList& list, const EventParams& params);

    // The link whose rectangle holds the point (view coordinates, edges
    // included); the first added wins. Null when none.
    const RichTextLink* linkAt(float x, float y) const;

    int32_t getSmileyCount() const { return smileyCount_; }
    int32_t getMaxSmileys() const { return maxSmileys_; }
    void setMaxSmileys(int32_t count) { maxSmileys_ = count; }
    bool getSmileyLinks() const { return smileyLinks_; }
    void setSmileyLinks(bool links) { smileyLinks_ = links; }

private:
    int32_t smileyCount_ = 0;
    int32_t maxSmileys_ = 3;
    bool smileyLinks_ = false;
};
