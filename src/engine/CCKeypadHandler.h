#pragma once

#include "engine/CCKeypadDelegate.h"

#include <memory>

namespace cocos2d {

class CCKeypadHandler {
public:
    virtual ~CCKeypadHandler() = default;
    // Stores the delegate, replacing an earlier one.
    virtual bool attachDelegate(const std::shared_ptr<CCKeypadDelegate>& delegate)
    {
        delegate_ = delegate;
        return true;
    }

    const std::shared_ptr<CCKeypadDelegate>& getDelegate() const { return delegate_; }

private:
    std::shared_ptr<CCKeypadDelegate> delegate_;
};

} // namespace cocos2d
