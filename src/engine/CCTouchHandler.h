#pragma once

#include "engine/CCTouchDelegate.h"

#include <cstdint>
#include <memory>

namespace cocos2d {

// A registered receiver and its priority (lower is served first).
class CCTouchHandler {
public:
    virtual ~CCTouchHandler() = default;
    virtual bool initWithDelegate(const std::shared_ptr<CCTouchDelegate>& delegate, int32_t priority);

    const std::shared_ptr<CCTouchDelegate>& getDelegate() const { return delegate_; }
    int32_t getPriority() const { return priority_; }

protected:
    std::shared_ptr<CCTouchDelegate> delegate_;
    int32_t priority_ = 0;
    int32_t enabledSelectors_ = 0;
};

// The only kind of handler the system makes.
class CCStandardTouchHandler : public CCTouchHandler {
public:
    static std::shared_ptr<CCStandardTouchHandler> create(const std::shared_ptr<CCTouchDelegate>& delegate,
                                                          int32_t priority);
    bool initWithDelegate(const std::shared_ptr<CCTouchDelegate>& delegate, int32_t priority) override;
};

} // namespace cocos2d
