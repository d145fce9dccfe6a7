#include "gui/windows/GUIAlert.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "app/Logger.h"
#include "core/NamedColors.h"
#include "engine/CCDirector.h"
#include "engine/GLState.h"
#include "engine/Mat4.h"
#include "gui/buttons/GUICheckboxFrame.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/core/GuiHost.h"
#include "gui/lists/GUIScrollPanel.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/TextStyle.h"
#include "core/AlertRequest.h"
#include "resources/ScissorStack.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <array>

namespace {

int32_t alertScaled(float design)
{
    return int32_t(design * getGuiScale());
}

bool containsAnyPhrase(const std::string& text, const std::array<const char*, 3>& phrases)
{
    for (const char* phrase : phrases) {
        if (phrase && text.find(phrase) != std::string::npos)
            return true;
    }
    return false;
}

const std::array<const char*, 3> kSuppressedPhrases = {"Request error", "Undefined error message", nullptr};
const std::array<const char*, 3> kAuthorizationPhrases = {"Unauthorized request", "Unhandled message",
                                                          "Unhandled request"};

// The alert's text when it is taller than the room the screen leaves: the
// toolkit's scroll panel holding the one text view, drawn clipped to its
// inner area (its arrows stay outside the clip) and scrolled by lines: a
// single item taller than the panel is never faded out or snapped to.
class AlertTextScroll : public GUIScrollPanel {
public:
    AlertTextScroll()
    {
        setClipping(false, true);
        speed = 400.0f * getGuiScale();
    }

    // Arrows and the wheel move three lines of the text at a time.
    void fitStep()
    {
        int32_t line = alertScaled(20);
        if (content_ && content_->getChildCount() > 0)
            if (auto view = std::dynamic_pointer_cast<GUIRichTextView>(content_->getChildAt(0)))
                if (view->getContent() && view->getContent()->getChildCount() > 0)
                    line = std::max(1, view->getContent()->getChildren().back()->getHeight());
        step_ = float(std::min(3 * line, std::max(1, getInnerHeight())));
    }

    void updateItemFade(int32_t index) override
    {
        if (GUIWidgetPtr item = content_ ? content_->getChildAt(index) : nullptr) {
            item->setHidden(false);
            item->setOpacity(255);
        }
    }

    void visitClipped() override
    {
        cocos2d::pushMatrix();
        cocos2d::multMatrix(cocos2d::Mat4::translation(float(getLeft()), float(getBottom()), 0.0f));
        visitAttachedNodes();
        const cocos2d::CCPoint inner =
            convertToWorldSpace(cocos2d::CCPoint(float(paddingLeft_), float(paddingBottom_)));
        pushScissor(inner.x, inner.y, float(getInnerWidth()), float(getInnerHeight()));
        if (content_)
            content_->visit();
        popScissor();
        if (backButton_)
            backButton_->visit();
        if (forwardButton_)
            forwardButton_->visit();
        cocos2d::popMatrix();
    }

    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override
    {
        // A released drag stays where it was let go, within the edges.
        if (evt == Evt::WidgetMoveOutside && content_ && sender == content_.get()) {
            dragging_ = false;
            samples_.clear();
            clampContent(false);
            updateButtons();
            return;
        }
        GUIScrollPanel::onWidgetAction(sender, id, evt, param);
    }
};

void logAlertRefusal(const std::string& reason, const std::string& text)
{
    if (Vesku::Log::Logger::instance().isEnabled())
        Vesku::Log::write(0, "GUIAlert", reason + ": " + text);
}

GUIWidgetPtr makeCaption(const GUIAlertButtonWithTag& entry)
{
    TextStyle style;
    const bool red = entry.getStyle() == "Red";
    style.font = red ? "static/data/font/small_gradient.fnt" : "static/data/font/normal.fnt";
    style.resolveFont();
    if (!red)
        style.color = getNamedColor("title");
    style.horizontalAlignment = 2;
    auto caption = GUICustomRichTextView::create(0, 0);
    caption->setAutoWidth(true);
    caption->pushStyle(style);
    caption->setText(entry.getText());
    if (caption->getWidth() < alertScaled(200))
        caption->setWidth(alertScaled(200));
    return caption;
}

} // namespace

int32_t GUIAlert::maxAlertHeight()
{
    int32_t screen = 0;
    if (auto gui = guiMainWindow())
        screen = gui->getHeight();
    else
        screen = int32_t(cocos2d::CCDirector::sharedDirector()->getWindowSize().height);
    return std::max(screen - 2 * alertScaled(20), 0);
}

GUIAlertButtonWithTag::GUIAlertButtonWithTag(const std::string& text, const std::string& style, int32_t tag,
                                             const std::optional<bool>& closeAlert)
    : text_(text), style_(style), tag_(tag), closeAlert_(closeAlert)
{
}

void appendAlertButton(GUIAlertButtons& buttons, GUIAlertButtonWithTag&& button)
{
    buttons.push_back(std::move(button));
}

void clearAlertButtons(GUIAlertButtons& buttons)
{
    buttons.clear();
}

GUIAlertPtr GUIAlert::create()
{
    auto alert = std::make_shared<GUIAlert>();
    alert->init_construct();
    return alert;
}

GUIAlert::GUIAlert() : GUIWindow2("alertWindow", 1, 0)
{
    setWidth(alertScaled(720));
    setLayout(FrameLayout::Vertical, alertScaled(20));
    setAutoHeight(true);
    setSeparateLayer(true);
    setStayOnTop(true);
}

GUIAlert::~GUIAlert() = default;

float GUIAlert::backdropOpacity() const
{
    const float r = std::clamp(getAnimTime(), 0.0f, 0.25f);
    return isOpen() ? 0.7f * (1.0f - 4.0f * r) : 0.7f * 4.0f * r;
}

void GUIAlert::visit()
{
    if (!isVisible() || isHidden())
        return;
    drawScreenBackdrop(backdropOpacity());
    GUIWindow2::visit();
}

void GUIAlert::dropMessageFrames()
{
    if (buttonsFrame_) {
        removeWidget(buttonsFrame_, false);
        buttonsFrame_.reset();
    }
    if (textFrame_) {
        removeWidget(textFrame_, false);
        textFrame_.reset();
    }
    textView_.reset();
    textScroll_.reset();
}

void GUIAlert::onClose()
{
    GUIWindow2::onClose();
    setTitle("", 1);
    dropMessageFrames();
    callback_ = nullptr;
}

void GUIAlert::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    (void)sender;
    if (evt != Evt::WidgetClick)
        return;
    if (GUIWidget* target = getActionTarget())
        target->addWidgetAction(selfPtr(), id, Evt::AlertButton, param);
}

GUIWidgetPtr GUIAlert::makeButton(const GUIAlertButtonWithTag& entry)
{
    if (entry.onCheck) {
        auto checkbox = createYellowCheckbox(entry.getText());
        checkbox->setChecked(entry.checked);
        std::weak_ptr<Gui::Button::Checkbox::Widget> weak = checkbox;
        auto own = checkbox->onChanged;
        auto onCheck = entry.onCheck;
        checkbox->onChanged = [own, onCheck, weak](bool value) {
            if (own)
                own(value);
            if (!weak.expired())
                onCheck(value);
        };
        return checkbox;
    }
    auto button = createStyledButton(makeCaption(entry), entry.getStyle());
    if (entry.onClick) {
        std::weak_ptr<GUIWidget> weakAlert = selfPtr();
        auto onClick = entry.onClick;
        auto closeAlert = entry.getOptions();
        button->setClickCallback([weakAlert, onClick, closeAlert] {
            onClick();
            auto alert = std::static_pointer_cast<GUIAlert>(weakAlert.lock());
            if (!alert)
                return;
            if (closeAlert ? *closeAlert : alert->closesOnButton())
                alert->close();
        });
    } else {
        button->setActionTarget(this, entry.getTag());
    }
    return button;
}

void GUIAlert::openAlertWindow(const std::string& title, const std::string& text, const GUIAlertButtons& buttons,
                               bool keep, bool unused, const std::function<void()>& callback)
{
    (void)unused;
    if (containsAnyPhrase(text, kSuppressedPhrases)) {
        logAlertRefusal("suppressed", text);
        return;
    }
    std::string shownTitle = title;
    std::string shownText = text;
    GUIAlertButtons reconnect;
    const GUIAlertButtons* entries = &buttons;
    if (containsAnyPhrase(text, kAuthorizationPhrases)) {
        shownTitle = localizeText("Информация");
        shownText = localizeText(
            "Ошибка авторизации пользователя, необходимо восстановить соединение. Нажмите восстановить.");
        appendAlertButton(reconnect, GUIAlertButtonWithTag(localizeText("Восстановить"), "Green", -66, std::nullopt));
        entries = &reconnect;
        keep = true;
    }
    if (keep_ && isOpen()) {
        logAlertRefusal("dropped while a kept alert is open", shownText);
        return;
    }
    setWidth(alertScaled(720));
    // A message on screen is replaced at once: its closing frames would never
    // be seen (the opening below renders the new one), so it closes without
    // rendering them.
    const bool animates = hasFlag(WidgetFlag::AnimateOpenClose);
    setFlag(WidgetFlag::AnimateOpenClose, false);
    close();
    setFlag(WidgetFlag::AnimateOpenClose, animates);
    keep_ = keep;
    closeOnButton_ = true;
    callback_ = callback;
    setCloseButtonVisible(!(keep_ && !entries->empty() && !callback_));
    setTitle(shownTitle, 1);
    dropMessageFrames();

    if (!entries->empty()) {
        buttonsFrame_ = GUIFrame::create();
        buttonsFrame_->init_construct();
        buttonsFrame_->setAutoHeight(true);
        buttonsFrame_->setAutoWidth(true);
        for (const auto& entry : *entries)
            buttonsFrame_->addWidget(makeButton(entry), 0, 0.0f);
        const int32_t pad = alertScaled(10);
        buttonsFrame_->setLayout(FrameLayout::Horizontal, alertScaled(20));
        buttonsFrame_->setPadding(pad, pad, pad, pad);
        addWidget(buttonsFrame_, 0, 0.0f);
        if (getInnerWidth() < buttonsFrame_->getWidth()) {
            setAutoWidth(true);
            setAutoWidth(false);
        }
    }
    if (!shownText.empty()) {
        textFrame_ = GUIFrame::create();
        textFrame_->init_construct();
        textFrame_->setWidth(getInnerWidth());
        const int32_t pad = alertScaled(10);
        textFrame_->setPadding(pad, pad, pad, pad);
        textFrame_->setLayout(FrameLayout::Vertical, 0);
        textFrame_->setAutoHeight(true);
        auto view = GUICustomRichTextView::create(textFrame_->getInnerWidth(), 0);
        TextStyle style = view->currentStyle();
        style.color = getNamedColor("title");
        style.horizontalAlignment = 2;
        view->pushStyle(style);
        view->setText(shownText);
        textView_ = view;
        // The alert fits the screen: what the title, the buttons and the
        // padding leave is the most the text frame may take (never less than
        // its least height); a taller text scrolls inside it.
        const int32_t least = alertScaled(400);
        const int32_t room =
            std::max(maxAlertHeight() - getHeight() - (buttonsFrame_ ? getSpacing() : 0), least);
        if (view->getHeight() + 2 * pad > room) {
            textScroll_ = std::make_shared<AlertTextScroll>();
            textScroll_->init_construct();
            textScroll_->setSize(textFrame_->getInnerWidth(), room - 2 * pad);
            textScroll_->addItem(view);
            static_cast<AlertTextScroll&>(*textScroll_).fitStep();
            textScroll_->scrollToStart();
            textFrame_->addWidget(textScroll_, -1, 0.0f);
        } else {
            textFrame_->addWidget(view, -1, 0.0f);
        }
        if (textFrame_->getHeight() < least) {
            textFrame_->setAutoHeight(false);
            textFrame_->setHeight(least);
        }
        addWidget(textFrame_, 0, 0.0f);
    }
    if (auto gui = guiMainWindow())
        setPosition(gui->getWidth() / 2, gui->getHeight() / 2, WidgetAlign::CenterX | WidgetAlign::CenterY);
    open();
}

void showAlertRequest(GUIAlert& alert, const Vesku::Network::AlertRequest& request)
{
    GUIAlertButtons buttons;
    for (const auto& b : request.buttons) {
        GUIAlertButtonWithTag entry(b.text, b.style, b.tag, b.closeAlert);
        entry.onClick = b.action;
        appendAlertButton(buttons, std::move(entry));
    }
    alert.openAlertWindow(request.title, request.text, buttons, request.keep, false, request.onClose);
}
