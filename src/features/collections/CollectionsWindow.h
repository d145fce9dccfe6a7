#pragma once

#include "gui/windows/GUIWindow2.h"
#include "player/TargetObjectVO.h"

#include <memory>

namespace Modules {
namespace Collections {

// The collections window "collections", a group window fitted to the screen.
class Window : public GUIWindow2 {
public:
    static std::shared_ptr<Window> create();

    Window();

    // The collection a followed task goal points at (0: none). Clearing
    // marks the list for a refresh, done at once while the window is open.
    void setFollowTarget(const TargetObjectVO& target) { followedCollection_ = target.getId(); }
    void clearFollowTarget();
    int32_t getFollowedCollection() const { return followedCollection_; }
    bool isRefreshPending() const { return refreshPending_; }
    // Opens the window on the collection (page kind: 0 the collection
    // itself); an id the static data does not hold leaves it closed.
    void showCollection(int32_t collectionId, int32_t page);
    int32_t getShownCollection() const { return shownCollection_; }

private:
    int32_t shownCollection_ = 0;
    bool refreshing_ = true;
    bool refreshPending_ = false;
    int32_t waitingCollection_ = 0;
    bool hasWaitingCollection_ = false;
    bool shown_ = false;
    GUIWidgetPtr sheet_;
    bool built_ = false;
    GUIWidgetPtr list_;
    float scale_ = 1.0f;
    bool opened_ = false;
    int32_t followedCollection_ = 0;
};

} // namespace Collections
} // namespace Modules
