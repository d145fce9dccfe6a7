#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

namespace Modules {
namespace Collections {

// The collections window "collections", a group window fitted to the screen.
class Window : public GUIWindow2 {
public:
    static std::shared_ptr<Window> create();

    Window();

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
};

} // namespace Collections
} // namespace Modules
