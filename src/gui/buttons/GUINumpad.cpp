#include "gui/buttons/GUINumpad.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "app/Logger.h"
#include "core/Model.h"
#include "engine/CCIMEDispatcher.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUIInputNumber.h"
#include "gui/widgets/GUILazySprite.h"
#include "gui/widgets/GUISprite.h"

#include <algorithm>

namespace {

void numpadLog(int32_t category, const std::string& title, const std::string& body)
{
    if (Vesku::Log::Logger::instance().isEnabled())
        Vesku::Log::write(category, title, body);
}

void dispatchKey(EventDispatcher& adapter, int32_t code)
{
    EventParams p;
    p["code"] = code;
    adapter.dispatchEvent(Evt::NumpadKey, p);
}

} // namespace

// --- Keyboard adapter --------------------------------------------------------------

void GUINumpadIMEDelegate::didAttachWithIME()
{
    numpadLog(0, "GUINumpadIMEDelegate::didAttachWithIME()", "");
}

void GUINumpadIMEDelegate::didDetachWithIME()
{
    numpadLog(0, "GUINumpadIMEDelegate::didDetachWithIME()", "");
}

void GUINumpadIMEDelegate::insertText(const char* text, int32_t length)
{
    if (!text || length <= 0) {
        numpadLog(0, "GUINumpadIMEDelegate::insertText() FAILED", !text ? "text==nullptr" : "len==0");
        return;
    }
    // Only the key the text maps to is logged: typed text stays out of the log.
    const char c = text[0];
    int32_t code;
    if (c == '\n' || c == '\r')
        code = GUINumpad::kOk;
    else if (c >= '0' && c <= '9')
        code = c - '0';
    else
        return;
    numpadLog(0, "GUINumpadIMEDelegate::insertText() SUCCESS", "key " + std::to_string(code));
    dispatchKey(*this, code);
}

void GUINumpadIMEDelegate::deleteBackward()
{
    numpadLog(0, "GUINumpadIMEDelegate: BACK", "");
    dispatchKey(*this, GUINumpad::kDelete);
}

// --- Pad -------------------------------------------------------------------------

std::shared_ptr<GUINumpad> GUINumpad::create()
{
    auto pad = std::make_shared<GUINumpad>();
    pad->build();
    pad->init_construct();
    return pad;
}

GUINumpad::GUINumpad() = default;

GUINumpad::~GUINumpad()
{
    if (keyboard_) {
        keyboard_->detachWithIME();
        keyboard_->removeListener(Evt::NumpadKey, this);
    }
}

void GUINumpad::build()
{
    const float s = getGuiScale();
    setName("numpad");
    setFlag(WidgetFlag::Open, false);
    CCNode::setVisible(false);
    const int32_t pad = int32_t(8.0f * s);
    setPadding(pad, pad, pad, pad);
    setRaiseOnSelect(true);
    setSeparateLayer(true);

    const std::string keyPicture = "static/data/gui/auction/numpad_btn_large.png";
    auto probe = GUISprite::create("");
    probe->setImage(keyPicture, false);
    const int32_t w = probe->getWidth();
    const int32_t h = probe->getHeight();
    const int32_t g = int32_t(4.0f * s);

    const int32_t codes[] = {kClose, 0, kOk, 7, 8, 9, 4, 5, 6, 1, 2, 3};
    int32_t x = paddingLeft_;
    int32_t y = paddingBottom_;
    int32_t inRow = 0;
    for (int32_t code : codes) {
        auto key = GUISpriteButton::create(keyPicture);
        key->setTag(code);
        key->setActionTarget(this, code);
        key->setPosition(x, y, WidgetAlign::Left | WidgetAlign::Bottom);
        addWidget(key, -1, 0.0f);
        if (code >= 0) {
            auto face = GUILabel::create(std::to_string(code), "static/data/font/invert.fnt");
            face->setPosition(w / 2, h / 2, WidgetAlign::CenterX | WidgetAlign::CenterY);
            key->addChild(face, 1.0f);
        } else {
            auto face = GUISprite::create(code == kClose ? "static/data/gui/auction/numpad_x.png"
                                                         : "static/data/gui/auction/numpad_v.png");
            face->setPosition(w / 2, h / 2, WidgetAlign::CenterX | WidgetAlign::CenterY);
            key->addChild(face, 1.0f);
            key->setColor(code == kClose ? cocos2d::ccColor3B{255, 192, 192} : cocos2d::ccColor3B{192, 255, 192});
        }
        x += w + g;
        if (++inRow == 3) {
            inRow = 0;
            x = paddingLeft_;
            y += h + g;
        }
    }
    const int32_t W = paddingLeft_ + 3 * w + 2 * g + paddingRight_;

    const cocos2d::ccColor3B colour =
        isCjkLanguage() ? cocos2d::ccColor3B{92, 64, 51} : cocos2d::ccColor3B{255, 255, 255};
    display_ = GUIInputNumber::create(cocos2d::CCSize(200.0f * s, 80.0f * s), colour, true);
    display_->setTouchEnabled(false);
    const int32_t Y = paddingBottom_ + g + 4 * (h + g);
    display_->setPosition(W / 2, Y, WidgetAlign::CenterX | WidgetAlign::Bottom);
    addWidget(display_, -1, 0.0f);

    icon_ = GUILazySprite::create("", 0.0f);
    icon_->setPosition(W / 2 - 3 * g - display_->getWidth() / 2, Y + display_->getHeight() / 2,
                       WidgetAlign::Right | WidgetAlign::CenterY);
    addWidget(icon_, -1, 0.0f);

    auto del = GUISpriteButton::create("static/data/gui/auction/numpad_del.png");
    del->setTag(kDelete);
    del->setActionTarget(this, kDelete);
    del->setPosition(W - paddingRight_, Y, WidgetAlign::Right | WidgetAlign::Bottom);
    addWidget(del, -1, 0.0f);

    title_ = GUILabel::create("TITLE", "static/data/font/invert.fnt");
    title_->setOpacity(128);
    const int32_t titleY = Y + 2 * g + display_->getHeight();
    title_->setPosition(W / 2, titleY, WidgetAlign::CenterX | WidgetAlign::Bottom);
    addChild(title_, 1.0f);

    setSize(W, title_->getHeight() + titleY + paddingTop_);
    if (auto background = createNineSliceTileset(0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8))
        attachNode(background);

    keyboard_ = std::make_unique<GUINumpadIMEDelegate>();
    keyboard_->addListener(Evt::NumpadKey, this);
}

void GUINumpad::queueClosed()
{
    EventParams p;
    p["name"] = requestName_;
    Model::instance()->queueEvent(Evt::NumpadClosed, p);
}

void GUINumpad::openRequest(const std::string& name, const std::string& title, const std::string& iconPath,
                            int32_t maximum, int32_t value)
{
    requestName_ = name;
    title_->setText(title);
    icon_->loadImage(iconPath, 0.0f);
    maximum_ = std::min(maximum, kMaximum);
    value_ = value;
    display_->setText(std::to_string(value_));
    replaceOnKey_ = true;
    display_->getLabel()->setOpacity(128);
    open();
}

void GUINumpad::onOpen()
{
    GUIFrame::onOpen();
    keyboard_->attachWithIME();
    EventParams p;
    p["module"] = getName();
    p["id"] = getTag();
    Model::instance()->queueEvent(Evt::WindowOpened, p);
    numpadLog(2, "GUINumpad", "onOpen: " + getName());
}

void GUINumpad::onClose()
{
    GUIFrame::onClose();
    keyboard_->detachWithIME();
    EventParams p;
    p["module"] = getName();
    p["id"] = getTag();
    Model::instance()->queueEvent(Evt::WindowClosed, p);
    numpadLog(2, "GUINumpad", "onClose: " + getName());
    queueClosed();
}

void GUINumpad::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    (void)id;
    (void)param;
    if (evt == Evt::WidgetClick && sender)
        handleKey(sender->getTag());
}

void GUINumpad::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::NumpadKey && sender == keyboard_.get()) {
        handleKey(getAnyValue<int32_t>(params, "code", INT32_MIN));
        return;
    }
    GUIFrame::onEvent(code, sender, params);
}

void GUINumpad::handleKey(int32_t code)
{
    if (code == kDelete) {
        if (replaceOnKey_) {
            display_->setText("");
            display_->getLabel()->setOpacity(255);
            replaceOnKey_ = false;
        } else {
            std::string text = display_->getText();
            if (!text.empty())
                text.pop_back();
            display_->setText(text);
        }
        value_ = leadingInteger(display_->getText());
    } else if (code == kClose) {
        close();
    } else if (code == kOk) {
        EventParams p;
        p["name"] = requestName_;
        p["value"] = value_;
        Model::instance()->queueEvent(Evt::NumpadValue, p);
        close();
    } else if (code >= 0 && code <= 9) {
        const std::string& text = display_->getText();
        const int64_t base = replaceOnKey_ || text.empty() ? 0 : 10 * int64_t(leadingInteger(text));
        const int64_t candidate = base + code;
        const int32_t capped = int32_t(std::min<int64_t>(candidate, kMaximum));
        if (candidate <= 0 || (maximum_ != 0 && capped > maximum_))
            return;
        value_ = capped;
        display_->setText(std::to_string(capped));
        if (replaceOnKey_) {
            display_->getLabel()->setOpacity(255);
            replaceOnKey_ = false;
        }
    }
}
