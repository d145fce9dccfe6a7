#pragma once

#include "gui/windows/GUIWindow2.h"

#include <functional>
#include <list>
#include <optional>
#include <string>

namespace Vesku {
namespace Network {
struct AlertRequest;
}
} // namespace Vesku

// One button of an alert: a plain button reports its tag to the alert's
// target, one with an on-click callback runs it instead, one with an
// on-check callback is a check box reporting its state.
class GUIAlertButtonWithTag {
public:
    GUIAlertButtonWithTag(const std::string& text, const std::string& style, int32_t tag,
                          const std::optional<bool>& closeAlert);

    virtual const std::string& getText() const { return text_; }
    virtual void setText(const std::string& text) { text_ = text; }
    virtual const std::string& getStyle() const { return style_; }
    virtual void setStyle(const std::string& style) { style_ = style; }
    virtual int32_t getTag() const { return tag_; }
    virtual void setTag(int32_t tag) { tag_ = tag; }
    // What a button with an on-click callback does with the alert afterwards:
    // unset follows the alert's close-on-button flag.
    virtual const std::optional<bool>& getOptions() const { return closeAlert_; }
    virtual void setOptions(const std::optional<bool>& closeAlert) { closeAlert_ = closeAlert; }

    std::function<void()> onClick;
    std::function<void(bool)> onCheck;
    bool checked = false;

private:
    std::string text_;
    std::string style_;
    int32_t tag_ = 0;
    std::optional<bool> closeAlert_;
};

using GUIAlertButtons = std::list<GUIAlertButtonWithTag>;
void appendAlertButton(GUIAlertButtons& buttons, GUIAlertButtonWithTag&& button);
void clearAlertButtons(GUIAlertButtons& buttons);

class GUIAlert;
using GUIAlertPtr = std::shared_ptr<GUIAlert>;
class GUICustomRichTextView;
class GUIScrollPanel;

// The game's one message box: title, marked-up text and a row of buttons
// over a darkened screen. A new request replaces the message on screen
// unless that one was opened to be kept.
class GUIAlert : public GUIWindow2 {
public:
    static GUIAlertPtr create();

    GUIAlert();
    ~GUIAlert() override;

    void visit() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    // The unnamed flag is accepted and has no effect.
    void openAlertWindow(const std::string& title, const std::string& text, const GUIAlertButtons& buttons, bool keep,
                         bool unused, const std::function<void()>& callback);

    bool isKept() const { return keep_; }
    bool closesOnButton() const { return closeOnButton_; }
    void setCloseOnButton(bool close) { closeOnButton_ = close; }
    const std::function<void()>& getCallback() const { return callback_; }
    const GUIFramePtr& getButtonsFrame() const { return buttonsFrame_; }
    const GUIFramePtr& getTextFrame() const { return textFrame_; }
    // The view of the current text; null when the text is empty.
    const std::shared_ptr<GUICustomRichTextView>& getTextView() const { return textView_; }
    // The panel the text scrolls in when the alert would not fit the screen
    // with all of it; null otherwise.
    const std::shared_ptr<GUIScrollPanel>& getTextScroll() const { return textScroll_; }
    // The greatest height of the alert: the main window's (or the screen's)
    // height less a margin above and below. Only a screen lower than the
    // alert's least layout (title, a text frame of its least height, the
    // buttons) sees a higher alert.
    static int32_t maxAlertHeight();
    // The opacity of the backdrop in [0, 0.7] at this moment.
    float backdropOpacity() const;

private:
    GUIWidgetPtr makeButton(const GUIAlertButtonWithTag& entry);
    void dropMessageFrames();

    GUIFramePtr buttonsFrame_;
    GUIFramePtr textFrame_;
    std::shared_ptr<GUICustomRichTextView> textView_;
    std::shared_ptr<GUIScrollPanel> textScroll_;
    bool keep_ = false;
    bool closeOnButton_ = true;
    std::function<void()> callback_;
};

// Shows a request of the network layer: buttons with an action become
// on-click entries, the others report their tag; onClose is the dismissal
// callback.
void showAlertRequest(GUIAlert& alert, const Vesku::Network::AlertRequest& request);
