#pragma once

#include "engine/CCTouchHandler.h"
#include "engine/EGLTouchDelegate.h"

#include <memory>
#include <vector>

namespace cocos2d {

// Delivers pointer input to every registered receiver in priority order.
// Changes of the registry asked for during a delivery (by the receivers
// themselves, for instance) wait until it ends.
class CCTouchDispatcher : public EGLTouchDelegate {
public:
    enum Kind { Began = 0, Moved = 1, Ended = 2, Cancelled = 3, Hover = 4, Wheel = 5 };

    static std::shared_ptr<CCTouchDispatcher> sharedDispatcher();

    CCTouchDispatcher();
    ~CCTouchDispatcher() override;

    void touchesBegan(const CCTouchSet& set) override { touches(set, Began); }
    void touchesMoved(const CCTouchSet& set) override { touches(set, Moved); }
    void touchesEnded(const CCTouchSet& set) override { touches(set, Ended); }
    void touchesCancelled(const CCTouchSet& set) override { touches(set, Cancelled); }
    void relayNotice() override;
    void relayFirstValue(uint32_t value) override;
    void relaySecondValue(uint32_t value) override;
    void hoverMoved(const CCTouchSet& set) override { touches(set, Hover); }
    void wheelScrolled(const CCTouchSet& set) override { touches(set, Wheel); }

    void addStandardDelegate(const std::shared_ptr<CCTouchDelegate>& delegate, int32_t priority);
    void removeDelegate(const std::shared_ptr<CCTouchDelegate>& delegate);
    void removeAllDelegates();
    // One delivery of the set as the given kind (0 to 5).
    void touches(const CCTouchSet& set, int32_t kind);

    const std::vector<std::shared_ptr<CCTouchHandler>>& getHandlers() const { return handlers_; }
    bool isLocked() const { return locked_; }

private:
    void insertHandler(const std::shared_ptr<CCTouchHandler>& handler);
    void removeUnlocked(const std::shared_ptr<CCTouchDelegate>& delegate);

    std::vector<std::shared_ptr<CCTouchHandler>> handlers_;
    std::vector<std::shared_ptr<CCTouchHandler>> handlersToAdd_;
    std::vector<std::shared_ptr<CCTouchDelegate>> delegatesToRemove_;
    bool locked_ = false;
    bool removeAllPending_ = false;
    int32_t kindTable_[6] = {0, 1, 2, 3, 4, 5};
};

} // namespace cocos2d
