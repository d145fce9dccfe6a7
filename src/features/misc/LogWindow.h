#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUILabel;
class LogRecordsProvider;

namespace Modules {
namespace Log {

// The in-game log window: a frame as large as the screen over the game that
// lists the newest log records of its provider. Evt::ToggleLogWindow (273)
// shows or hides it; Evt::LogRecord (272) refreshes the list while it shows.
// While it shows it takes every pointer input offered to it (it covers the
// screen); hidden it takes none.
class Window : public GUIFrame {
public:
    // The newest records listed, oldest of them at the top.
    static constexpr size_t ShownRecords = 40;

    static std::shared_ptr<Window> create(int32_t width, int32_t height,
                                          std::shared_ptr<LogRecordsProvider> records);
    Window(int32_t width, int32_t height, std::shared_ptr<LogRecordsProvider> records);
    ~Window() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    bool onTouchBegan(const cocos2d::CCTouchSet& touches) override;
    bool onTouchMoved(const cocos2d::CCTouchSet& touches) override;
    bool onTouchEnded(const cocos2d::CCTouchSet& touches) override;
    bool onMouseMoved(const cocos2d::CCTouchPtr& touch) override;
    bool onMouseWheel(const cocos2d::CCTouchPtr& touch) override;

    bool isShown() const { return shown_; }
    void setShown(bool shown);
    // The listed text (the newest records' titles and bodies, one a line).
    const std::string& listedText() const { return listed_; }

private:
    void refresh();

    std::shared_ptr<LogRecordsProvider> records_;
    std::shared_ptr<GUILabel> list_;
    std::string listed_;
    bool shown_ = false;
};

} // namespace Log
} // namespace Modules
