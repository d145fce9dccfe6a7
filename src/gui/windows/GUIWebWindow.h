#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

class GUIWebView;
class GUISimpleGear;

// The full-screen window for web content: a super title, a spinner in the
// middle and a "Назад" title button. Announces its size and position changes
// to all web windows (369, 370).
class GUIWebWindow : public GUIWindow2 {
public:
    explicit GUIWebWindow(const std::string& title);
    ~GUIWebWindow() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void setPosition(int32_t x, int32_t y, int32_t align) override;
    using GUIWindow2::setPosition;
    void setSize(int32_t w, int32_t h) override;
    void onOpen() override;
    void onClose() override;

    const std::unique_ptr<GUIWebView>& getWebView() const { return webView_; }
    const std::shared_ptr<GUISimpleGear>& getSpinner() const { return spinner_; }

private:
    std::unique_ptr<GUIWebView> webView_;
    std::shared_ptr<GUISimpleGear> spinner_;
};
