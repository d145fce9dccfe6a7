#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The player-to-player trade window "tradeDialogWindow"; its own code builds
// the two offers and their buttons.
class GUITradeDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUITradeDialog> create();

    GUITradeDialog();

private:
    GUIWidgetPtr myOffer_;
    GUIWidgetPtr otherOffer_;
    GUIWidgetPtr myMoney_;
    GUIWidgetPtr otherMoney_;
    GUIWidgetPtr acceptButton_;
    GUIWidgetPtr cancelButton_;
    GUIWidgetPtr status_;
    bool firstOpen_ = true;
};
