#pragma once

#include "core/EventDispatcher.h"
#include "engine/CCIMEDelegate.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUIInputNumber;
class GUILabel;
class GUILazySprite;

// The pad's keyboard adapter: while the pad is open it receives typed text
// and maps digits, Return/Enter and Backspace to pad keys (event 341).
class GUINumpadIMEDelegate : public cocos2d::CCIMEDelegate, public EventDispatcher {
public:
    bool canAttachWithIME() override { return true; }
    void didAttachWithIME() override;
    bool canDetachWithIME() override { return true; }
    void didDetachWithIME() override;
    void insertText(const char* text, int32_t length) override;
    void deleteBackward() override;
    const char* getContentText() override { return nullptr; }
};

// The number pad of the game screen: twelve keys (digits, close, OK), a
// delete key, a display, an icon and a title. One request at a time; the
// value goes back with the request's name (367 on OK, 368 on every close).
class GUINumpad : public GUIFrame {
public:
    static constexpr int32_t kClose = -1;
    static constexpr int32_t kOk = -2;
    static constexpr int32_t kDelete = -3;
    static constexpr int32_t kMaximum = 1000000;

    static std::shared_ptr<GUINumpad> create();

    GUINumpad();
    ~GUINumpad() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    // Opens the pad for a request; the caller tells the previous requester
    // (368) first.
    void openRequest(const std::string& name, const std::string& title, const std::string& iconPath,
                     int32_t maximum, int32_t value);
    void handleKey(int32_t code);

    int32_t getValue() const { return value_; }
    int32_t getMaximum() const { return maximum_; }
    bool replacesOnKey() const { return replaceOnKey_; }
    const std::string& getRequestName() const { return requestName_; }
    const std::shared_ptr<GUIInputNumber>& getDisplay() const { return display_; }
    const std::shared_ptr<GUILabel>& getTitle() const { return title_; }
    GUINumpadIMEDelegate& keyboard() { return *keyboard_; }

private:
    void build();
    void queueClosed();

    int32_t value_ = 0;
    int32_t maximum_ = 0;
    bool replaceOnKey_ = false;
    std::shared_ptr<GUIInputNumber> display_;
    std::shared_ptr<GUILazySprite> icon_;
    std::shared_ptr<GUILabel> title_;
    std::string requestName_;
    std::unique_ptr<GUINumpadIMEDelegate> keyboard_;
};
