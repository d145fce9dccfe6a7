#pragma once

#include "engine/CCIMEDelegate.h"
#include "gui/core/GUIFrame.h"
#include "gui/text/TextStyle.h"

#include <memory>
#include <string>

class GUILabelWithCurssor;
class GUICustomRichTextView;
class Tileset;
class GUIRichTextEdit;
using GUIRichTextEditPtr = std::shared_ptr<GUIRichTextEdit>;

// The text input field. While it holds the keyboard (focused) the text shows
// in a label with a cursor and takes typed and pasted text, deletion, arrow
// keys and mouse placement and selection; unfocused it shows the text, or
// its placeholder, as markup. Single-line fields submit on Enter or Tab.
// Password fields show every character masked, the last typed one included.
class GUIRichTextEdit : public GUIFrame, public cocos2d::CCIMEDelegate {
public:
    // The single-line field.
    static GUIRichTextEditPtr create(const TextStyle& style, const cocos2d::CCSize& size);
    // The multi-line field; height 0 grows with the text.
    static GUIRichTextEditPtr createWithRichText(const std::string& font, int32_t width, int32_t height);

    GUIRichTextEdit(const TextStyle& style, const cocos2d::CCSize& size);
    ~GUIRichTextEdit() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void setSize(int32_t w, int32_t h) override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    virtual void onTextChanged() {}
    virtual void layoutContent();
    bool canAttachWithIME() override;
    void didAttachWithIME() override;
    bool canDetachWithIME() override { return true; }
    void didDetachWithIME() override;
    void replaceText(const char* text, int32_t length) override;
    void insertText(const char* text, int32_t length) override;
    void deleteBackward() override;
    void deleteForward() override;
    const char* getContentText() override;
    void keyboardWillHide(cocos2d::CCIMEKeyboardNotificationInfo& info) override;
    bool attachWithIME() override;
    bool detachWithIME() override;

    void setText(const std::string& text);
    void setText(const std::wstring& text);
    const std::wstring& getText() const { return text_; }
    void setFrame();
    void setNormalBackground(const std::shared_ptr<Tileset>& tileset);
    void setFocusedBackground(const std::shared_ptr<Tileset>& tileset);

    bool isFocused() const { return focused_; }
    int32_t getCursor() const { return cursor_; }
    int32_t getSelectionEnd() const { return selectionEnd_; }
    bool isSingleLine() const { return singleLine_; }
    const std::shared_ptr<GUILabelWithCurssor>& getLabel() const { return label_; }
    const std::shared_ptr<GUICustomRichTextView>& getRichView() const { return richView_; }
    const GUIFramePtr& getInner() const { return inner_; }
    const TextStyle& getStyle() const { return style_; }

    bool loseFocusOnOutsideClick = true;
    GUIRichTextEditPtr nextField;
    int32_t submitMode = 2;
    bool detachOnSubmit = true;
    std::wstring placeholder;
    bool password = false;
    int32_t filter = 0;
    int32_t maxLength = 0;
    std::string pendingSuffix;

protected:
    void setFocused(bool focused);
    void updateLabel();
    void placeTexts();
    void submit();
    void showLabelText();
    void takePendingSuffix();
    bool hasSelection() const;
    void placeCursorAt(const WidgetParam& param, bool extend);
    void subscribeFocusedEvents(bool on);
    void buildChildren(int32_t innerLayout, int32_t innerAlign, const TextStyle& viewStyle, int32_t labelWrap,
                       int32_t viewWidth);

    std::shared_ptr<GUICustomRichTextView> richView_;
    std::shared_ptr<GUILabelWithCurssor> label_;
    bool focused_ = false;
    std::wstring text_;
    std::string contentText_;
    int32_t cursor_ = 0;
    int32_t selectionEnd_ = -1;
    bool singleLine_ = true;
    GUIFramePtr inner_;
    std::shared_ptr<Tileset> normalBackground_;
    std::shared_ptr<Tileset> focusedBackground_;
    TextStyle style_;
    bool layingOut_ = false;
};
