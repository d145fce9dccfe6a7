#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The clan currency exchanger "clanexchanger": its content is built each time
// it opens; moving to another location closes it.
class GUIClanExchanger : public GUIWindow2 {
public:
    static std::shared_ptr<GUIClanExchanger> create();

    GUIClanExchanger();

    const GUIFramePtr& getContentFrame() const { return content_; }

private:
    GUIFramePtr content_;
    GUIWidgetPtr amountField_;
    GUIWidgetPtr exchangeButton_;
    int32_t amount_ = 0;
    int32_t rate_ = 1;
};
