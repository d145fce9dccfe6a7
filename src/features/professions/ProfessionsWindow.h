#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

namespace Gui {
namespace Professions {

// The professions window "professions", a group window with the "К коллекции"
// and "Подробнее" title buttons.
class Window : public GUIWindow2 {
public:
    static std::shared_ptr<Window> create();

    Window();

    int32_t getCollectionButtonIndex() const { return collectionButtonIndex_; }
    int32_t getDetailsButtonIndex() const { return detailsButtonIndex_; }

private:
    int32_t collectionButtonIndex_ = -1;
    int32_t detailsButtonIndex_ = -1;
    GUIWidgetPtr sheet_;
    bool refreshing_ = true;
    bool onOpenPending_ = false;
    bool refreshPending_ = false;
};

} // namespace Professions
} // namespace Gui
