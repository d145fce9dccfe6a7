#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "tradeDialogWindow".
class GUITradeDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUITradeDialog> create();

    GUITradeDialog();
};
