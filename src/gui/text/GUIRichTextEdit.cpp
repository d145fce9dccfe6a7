#include "gui/text/GUIRichTextEdit.h"

#include "app/GuiScale.h"
#include "app/InputTranslation.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "engine/CCDirector.h"
#include "engine/CCIMEDispatcher.h"
#include "engine/CCTextConversion.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabelWithCurssor.h"
#include "gui/text/GUICustomRichTextView.h"

#include <algorithm>
#include <cwctype>

namespace {

int32_t editScaled(float design)
{
    return int32_t(design * getGuiScale());
}

cocos2d::CCPoint unpackPointer(const WidgetParam& param)
{
    const uint32_t bits = uint32_t(param.i);
    return cocos2d::CCPoint(float(int16_t(bits & 0xFFFFu)), float(int16_t(bits >> 16)));
}

// The concatenation of every run of digits that ends at the end of the text
// or of a line.
std::wstring trailingDigitRuns(const std::wstring& text)
{
    std::wstring out;
    size_t i = 0;
    while (i < text.size()) {
        if (!std::iswdigit(wint_t(text[i]))) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < text.size() && std::iswdigit(wint_t(text[j])))
            ++j;
        if (j == text.size() || text[j] == L'\n')
            out.append(text, i, j - i);
        i = j;
    }
    return out;
}

} // namespace

GUIRichTextEditPtr GUIRichTextEdit::create(const TextStyle& style, const cocos2d::CCSize& size)
{
    auto field = std::make_shared<GUIRichTextEdit>(style, size);
    field->buildChildren(FrameLayout::None, 3, style, 0, 0);
    field->singleLine_ = true;
    field->placeTexts();
    Model::instance()->addListener(Evt::KeyDown, field.get());
    field->init_construct();
    return field;
}

GUIRichTextEditPtr GUIRichTextEdit::createWithRichText(const std::string& font, int32_t width, int32_t height)
{
    auto field = std::make_shared<GUIRichTextEdit>(TextStyle(), cocos2d::CCSize(float(width), float(height)));
    field->singleLine_ = false;
    TextStyle viewStyle;
    viewStyle.font = font;
    viewStyle.resolveFont();
    viewStyle.color = getNamedColor("title");
    field->buildChildren(FrameLayout::Vertical, WidgetAlign::Left | WidgetAlign::Top, viewStyle, -1, -1);
    if (height == 0) {
        field->inner_->setAutoHeight(true);
        field->setAutoHeight(true);
    }
    field->placeTexts();
    Model::instance()->addListener(Evt::KeyDown, field.get());
    field->init_construct();
    return field;
}

GUIRichTextEdit::GUIRichTextEdit(const TextStyle& style, const cocos2d::CCSize& size)
    : GUIFrame(size), style_(style)
{
}

GUIRichTextEdit::~GUIRichTextEdit()
{
    auto ime = cocos2d::CCIMEDispatcher::sharedDispatcher();
    if (ime->currentDelegate() == this)
        ime->detachCurrentDelegate();
}

void GUIRichTextEdit::buildChildren(int32_t innerLayout, int32_t innerAlign, const TextStyle& viewStyle,
                                    int32_t labelWrap, int32_t viewWidth)
{
    setLayout(FrameLayout::Horizontal, 0);
    inner_ = GUIFrame::createWithSize(getInnerWidth(), getInnerHeight());
    inner_->setClipping(true, true);
    inner_->setPadding(editScaled(16), editScaled(8), editScaled(16), editScaled(8));
    inner_->setActionTarget(this, 0);
    if (innerLayout != FrameLayout::None) {
        inner_->setLayout(innerLayout, 0);
        inner_->setChildAlignment(innerAlign);
    }
    addWidget(inner_, -1, 0.0f);
    const int32_t wrap = labelWrap < 0 ? inner_->getInnerWidth() : labelWrap;
    label_ = GUILabelWithCurssor::create("", viewStyle.font, wrap);
    label_->setHidden(true);
    label_->setColor(viewStyle.color);
    label_->setActionTarget(this, 0);
    inner_->addWidget(label_, -1, 0.0f);
    richView_ = GUICustomRichTextView::create(viewWidth < 0 ? inner_->getInnerWidth() : 0,
                                        viewWidth < 0 ? 0 : label_->lineHeight());
    if (viewWidth >= 0)
        richView_->setAutoWidth(true);
    richView_->pushStyle(viewStyle);
    // A single-line view keeps its own clicks, so the links of its markup
    // open; the click also reaches inner, which takes the keyboard.
    if (viewWidth < 0)
        richView_->setActionTarget(this, 0);
    inner_->addWidget(richView_, -1, 0.0f);
}

// --- Keyboard ---------------------------------------------------------------------

bool GUIRichTextEdit::attachWithIME()
{
    const bool attached = cocos2d::CCIMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this);
    if (attached)
        takePendingSuffix();
    return attached;
}

bool GUIRichTextEdit::detachWithIME()
{
    return cocos2d::CCIMEDispatcher::sharedDispatcher()->detachDelegateWithIME(this);
}

bool GUIRichTextEdit::canAttachWithIME()
{
    return isTouchEnabled() && isVisible() && !isHidden();
}

void GUIRichTextEdit::didAttachWithIME()
{
    setFocused(true);
    dispatchAction(Evt::TextFieldFocused, WidgetParam{0, 1.0f});
}

void GUIRichTextEdit::didDetachWithIME()
{
    setFocused(false);
    dispatchAction(Evt::TextFieldUnfocused, WidgetParam{0, 1.0f});
}

void GUIRichTextEdit::keyboardWillHide(cocos2d::CCIMEKeyboardNotificationInfo&)
{
    detachWithIME();
}

void GUIRichTextEdit::subscribeFocusedEvents(bool on)
{
    auto model = Model::instance();
    for (Evt code : {Evt::MouseDown, Evt::InsertText, Evt::CopyText}) {
        if (on)
            model->addListener(code, this);
        else
            model->removeListener(code, this);
    }
}

void GUIRichTextEdit::setFocused(bool focused)
{
    if (focused == focused_)
        return;
    focused_ = focused;
    const int32_t kind = getLayoutKind();
    const bool suspend = isAutoWidth() || isAutoHeight();
    if (suspend)
        setLayout(FrameLayout::None, 0);
    richView_->setHidden(focused_);
    label_->setHidden(!focused_);
    if (inner_->getAttachedNode(0)) {
        if (focused_)
            inner_->showAttachedNode(0);
        else
            inner_->hideAttachedNode(0);
    }
    if (normalBackground_ && focusedBackground_) {
        if (focused_) {
            hideAttachedNode(0);
            showAttachedNode(1);
        } else {
            showAttachedNode(0);
            hideAttachedNode(1);
        }
    }
    if (suspend)
        setLayout(kind, 0);
    if (focused_) {
        cursor_ = int32_t(text_.size());
        label_->setCursorIndex(cursor_);
    }
    updateLabel();
    subscribeFocusedEvents(focused_);
}

// --- Display ----------------------------------------------------------------------

void GUIRichTextEdit::showLabelText()
{
    label_->setText(password ? std::string(text_.size(), '*') : cocos2d::wideToUtf8(text_));
    label_->setCursorIndex(cursor_);
}

void GUIRichTextEdit::updateLabel()
{
    if (focused_) {
        showLabelText();
    } else {
        std::string shown;
        if (text_.empty() && !placeholder.empty())
            shown = cocos2d::wideToUtf8(placeholder);
        else if (password)
            shown = std::string(text_.size(), '*');
        else
            shown = cocos2d::wideToUtf8(text_);
        richView_->setText(shown, 0, false);
        placeTexts();
    }
    selectionEnd_ = -1;
    label_->clearSelection();
    onTextChanged();
}

void GUIRichTextEdit::placeTexts()
{
    if (!singleLine_ || !inner_ || !richView_ || !label_)
        return;
    const int32_t y = inner_->getHeight() / 2;
    const int32_t L = inner_->getPaddingLeft();
    const int32_t W = inner_->getInnerWidth();
    int32_t x = L;
    int32_t align = WidgetAlign::Left | WidgetAlign::CenterY;
    if (style_.horizontalAlignment == 1) {
        x = L + W;
        align = WidgetAlign::Right | WidgetAlign::CenterY;
    } else if (style_.horizontalAlignment == 2) {
        x = L + W / 2;
        align = WidgetAlign::CenterX | WidgetAlign::CenterY;
    }
    richView_->setPosition(x, y, align);
    if (label_->getWidth() <= W)
        label_->setPosition(x, y, align);
    if (!focused_)
        return;
    const cocos2d::CCPoint cursor = label_->convertToWorldSpace(label_->getCursorPoint());
    const float bandLeft = inner_->convertToWorldSpace(cocos2d::CCPoint(float(L), 0.0f)).x;
    const float bandRight =
        inner_->convertToWorldSpace(cocos2d::CCPoint(float(inner_->getWidth() - inner_->getPaddingRight()), 0.0f)).x;
    int32_t left = label_->getLeft();
    if (cursor.x > bandRight)
        left -= W / 2;
    else if (cursor.x < bandLeft)
        left = std::min(left + W, L);
    else
        return;
    label_->setPosition(left, label_->getBottom(), WidgetAlign::Left | WidgetAlign::Bottom);
}

// --- Text changes -------------------------------------------------------------------

void GUIRichTextEdit::takePendingSuffix()
{
    if (pendingSuffix.empty())
        return;
    const std::string suffix = std::move(pendingSuffix);
    pendingSuffix.clear();
    std::string utf8 = cocos2d::wideToUtf8(text_);
    const size_t at = utf8.find(suffix);
    if (at == std::string::npos)
        return;
    utf8.erase(at, suffix.size());
    setText(utf8);
}

void GUIRichTextEdit::setText(const std::string& text)
{
    setText(cocos2d::utf8ToWide(text));
}

void GUIRichTextEdit::setText(const std::wstring& text)
{
    takePendingSuffix();
    text_ = text;
    if (maxLength > 0 && int32_t(text_.size()) > maxLength)
        text_.resize(size_t(maxLength));
    if (focused_)
        cursor_ = int32_t(text_.size());
    cursor_ = std::min(cursor_, int32_t(text_.size()));
    updateLabel();
}

const char* GUIRichTextEdit::getContentText()
{
    contentText_ = cocos2d::wideToUtf8(text_);
    return contentText_.c_str();
}

bool GUIRichTextEdit::hasSelection() const
{
    return focused_ && !password && cursor_ != selectionEnd_ && cursor_ >= 0 && selectionEnd_ >= 0 &&
           std::min(cursor_, selectionEnd_) < int32_t(text_.size());
}

void GUIRichTextEdit::submit()
{
    if (!singleLine_)
        return;
    if (nextField) {
        nextField->attachWithIME();
        return;
    }
    if (submitMode != 2)
        return;
    dispatchAction(Evt::TextFieldSubmitted, WidgetParam{0, 1.0f});
    if (detachOnSubmit)
        detachWithIME();
}

void GUIRichTextEdit::replaceText(const char* text, int32_t length)
{
    setText(std::wstring());
    insertText(text, length);
}

void GUIRichTextEdit::insertText(const char* text, int32_t length)
{
    if (!focused_ || !text || length < 0)
        return;
    takePendingSuffix();
    std::wstring piece = cocos2d::utf8ToWide(std::string(text, size_t(length)));
    if (filter == 1 && !piece.empty() && piece[0] != L'\0' && piece[0] != L'\n')
        piece = trailingDigitRuns(piece);
    if (piece.find(L'\t') != std::wstring::npos) {
        if (singleLine_)
            submit();
        return;
    }
    bool enter = false;
    if (singleLine_) {
        size_t cut = piece.find(L'\n');
        if (cut == std::wstring::npos)
            cut = piece.find(L'\r');
        if (cut != std::wstring::npos) {
            piece.resize(cut);
            enter = true;
        }
    }
    if (!piece.empty()) {
        if (hasSelection()) {
            const int32_t from = std::min(cursor_, selectionEnd_);
            const int32_t to = std::min(std::max(cursor_, selectionEnd_), int32_t(text_.size()));
            text_.erase(size_t(from), size_t(to - from));
            cursor_ = from;
        }
        const size_t before = text_.size();
        const size_t at = std::min(size_t(std::max(cursor_, 0)), text_.size());
        text_.insert(at, piece);
        if (maxLength > 0 && int32_t(text_.size()) > maxLength)
            text_.resize(size_t(maxLength));
        const int32_t grown = int32_t(text_.size()) - int32_t(before);
        cursor_ = std::clamp(int32_t(at) + std::max(grown, 0), 0, int32_t(text_.size()));
        selectionEnd_ = -1;
        label_->clearSelection();
        showLabelText();
        placeTexts();
    }
    if (enter)
        submit();
    onTextChanged();
}

void GUIRichTextEdit::deleteBackward()
{
    takePendingSuffix();
    if (text_.empty())
        return;
    if (hasSelection()) {
        const int32_t from = std::min(cursor_, selectionEnd_);
        const int32_t to = std::min(std::max(cursor_, selectionEnd_), int32_t(text_.size()));
        text_.erase(size_t(from), size_t(to - from));
        cursor_ = from;
        updateLabel();
        if (focused_)
            showLabelText();
        return;
    }
    if (cursor_ < int32_t(text_.size())) {
        if (cursor_ <= 0)
            return;
        text_.erase(size_t(cursor_ - 1), 1);
        --cursor_;
    } else {
        text_.pop_back();
        cursor_ = int32_t(text_.size());
    }
    showLabelText();
    placeTexts();
    selectionEnd_ = -1;
    label_->clearSelection();
    onTextChanged();
}

void GUIRichTextEdit::deleteForward()
{
    takePendingSuffix();
    if (text_.empty())
        return;
    if (hasSelection()) {
        deleteBackward();
        return;
    }
    if (cursor_ >= int32_t(text_.size()) || cursor_ < 0)
        return;
    text_.erase(size_t(cursor_), 1);
    showLabelText();
    placeTexts();
    selectionEnd_ = -1;
    label_->clearSelection();
    onTextChanged();
}

// --- Pointer and keys ---------------------------------------------------------------

void GUIRichTextEdit::placeCursorAt(const WidgetParam& param, bool extend)
{
    if (password)
        return;
    const cocos2d::CCPoint local = label_->convertToNodeSpace(unpackPointer(param));
    const int32_t index = label_->indexAtPoint(local);
    if (index < 0)
        return;
    if (extend) {
        selectionEnd_ = index;
        label_->setSelectionAnchor(index);
        return;
    }
    cursor_ = index;
    selectionEnd_ = -1;
    label_->setCursorIndex(cursor_);
    label_->clearSelection();
    placeTexts();
}

void GUIRichTextEdit::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    (void)id;
    const bool fromInner = sender == inner_.get();
    if (evt == Evt::WidgetPress && (sender == label_.get() || (fromInner && !label_->isHidden()))) {
        placeCursorAt(param, false);
    } else if (evt == Evt::WidgetMoveInside && focused_ && (fromInner || sender == label_.get())) {
        placeCursorAt(param, true);
    } else if (evt == Evt::WidgetClick && (sender == richView_.get() || (fromInner && !richView_->isHidden()))) {
        attachWithIME();
        placeCursorAt(param, false);
    }
}

void GUIRichTextEdit::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (focused_) {
        if (code == Evt::CopyText && !password && hasSelection()) {
            const int32_t from = std::min(cursor_, selectionEnd_);
            const int32_t to = std::min(std::max(cursor_, selectionEnd_), int32_t(text_.size()));
            const std::string copied = cocos2d::wideToUtf8(text_.substr(size_t(from), size_t(to - from)));
            if (!copied.empty())
                setClipboardText(copied);
        } else if (code == Evt::InsertText && !password) {
            const std::string pasted = getClipboardText();
            if (!pasted.empty())
                insertText(pasted.c_str(), int32_t(pasted.size()));
        } else if (code == Evt::KeyDown && !password) {
            const int32_t key = getAnyValue<int32_t>(params, "keyCode", 0);
            if (key == 79 || key == 80) {
                cursor_ = key == 79 ? std::min(cursor_ + 1, int32_t(text_.size())) : std::max(cursor_ - 1, 0);
                label_->setCursorIndex(cursor_);
                placeTexts();
                selectionEnd_ = -1;
                label_->clearSelection();
            }
        } else if (code == Evt::MouseDown && loseFocusOnOutsideClick) {
            // The press comes in window pixels; the field's rectangle is in
            // GL pixels.
            const cocos2d::CCPoint window(float(getAnyValue<int32_t>(params, "x", 0)),
                                          float(getAnyValue<int32_t>(params, "y", 0)));
            const cocos2d::CCPoint gl = cocos2d::CCDirector::sharedDirector()->convertToGL(window);
            if (!hitTestPoint(gl))
                detachWithIME();
        }
    }
    GUIWidget::onEvent(code, sender, params);
}

// --- Size and backgrounds ---------------------------------------------------------------

void GUIRichTextEdit::setSize(int32_t w, int32_t h)
{
    w = std::max({w, paddingLeft_ + paddingRight_, 0});
    h = std::max({h, paddingBottom_ + paddingTop_, 0});
    if (w != width_ || h != height_) {
        GUIWidget::setSize(w, h);
        updateLayout();
    }
    layoutContent();
}

void GUIRichTextEdit::layoutContent()
{
    // Inner's size changes travel back up into this field's layout.
    if (!inner_ || !richView_ || !label_ || layingOut_)
        return;
    layingOut_ = true;
    inner_->setSize(getInnerWidth(), isAutoHeight() ? inner_->getHeight() : getInnerHeight());
    richView_->setWidth(inner_->getInnerWidth());
    placeTexts();
    layingOut_ = false;
}

void GUIRichTextEdit::setFrame()
{
    if (auto frame = createNineSliceTileset(0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8)) {
        inner_->attachNode(frame);
        inner_->hideAttachedNode(0);
    }
    label_->setTextWithLayout("", inner_->getInnerWidth(), 0, false);
    richView_->setWidth(getInnerWidth());
    label_->setHidden(!focused_);
    richView_->setHidden(focused_);
    updateLabel();
}

void GUIRichTextEdit::setNormalBackground(const std::shared_ptr<Tileset>& tileset)
{
    detachNode(0);
    normalBackground_ = tileset;
    if (!tileset)
        return;
    tileset->setKey(0);
    attachNode(tileset);
    showAttachedNode(0);
}

void GUIRichTextEdit::setFocusedBackground(const std::shared_ptr<Tileset>& tileset)
{
    detachNode(1);
    focusedBackground_ = tileset;
    if (!tileset)
        return;
    tileset->setKey(1);
    attachNode(tileset);
    hideAttachedNode(1);
}
