#pragma once

#include "engine/CCKeypadHandler.h"

#include <memory>
#include <vector>

namespace cocos2d {

// The registry of receivers of the back and menu keys. On the desktop no key
// comes through it (Escape becomes a model event instead); it only keeps the
// registrations.
class CCKeypadDispatcher {
public:
    static std::shared_ptr<CCKeypadDispatcher> sharedDispatcher();

    void addKeypadDelegate(const std::shared_ptr<CCKeypadDelegate>& delegate);
    // Drops every registration, pending ones included (the program's end).
    void removeAllDelegates();

    const std::vector<std::shared_ptr<CCKeypadHandler>>& getHandlers() const { return handlers_; }
    const std::vector<std::shared_ptr<CCKeypadDelegate>>& getDelegatesToAdd() const { return delegatesToAdd_; }
    void setLocked(bool locked) { locked_ = locked; }

private:
    std::vector<std::shared_ptr<CCKeypadHandler>> handlers_;
    std::vector<std::shared_ptr<CCKeypadDelegate>> delegatesToAdd_;
    std::vector<std::shared_ptr<CCKeypadDelegate>> delegatesToRemove_;
    bool locked_ = false;
};

} // namespace cocos2d
