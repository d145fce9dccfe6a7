#pragma once

#include <functional>

class GUIWebWindow;

namespace Detail {

// The state a web view keeps; nothing in this client shows a page in it.
class GUIWebViewBase {
public:
    virtual ~GUIWebViewBase() = 0;
    virtual bool getFlag() const { return webViewFlag_; }
    virtual void setFlag(bool flag) { webViewFlag_ = flag; }
    virtual std::function<void()>& callback() { return webViewCallback_; }
    virtual void setCallback(const std::function<void()>& callback) { webViewCallback_ = callback; }

private:
    bool webViewFlag_ = false;
    std::function<void()> webViewCallback_;
};

} // namespace Detail

// The web view of a web window: made afresh at every opening, draws nothing.
class GUIWebView : public Detail::GUIWebViewBase {
public:
    explicit GUIWebView(GUIWebWindow* owner) : owner_(owner) {}
    ~GUIWebView() override;

    void setFlag(bool flag) override { Detail::GUIWebViewBase::setFlag(flag); }
    GUIWebWindow* getOwner() const { return owner_; }

private:
    std::function<void()> secondCallback_;
    GUIWebWindow* owner_ = nullptr;
    void* platformHandle_ = nullptr;
};
