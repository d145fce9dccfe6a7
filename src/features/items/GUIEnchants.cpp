#include "features/items/GUIEnchants.h"

std::shared_ptr<GUIEnchants> GUIEnchants::create()
{
    auto widget = std::make_shared<GUIEnchants>();
    widget->init_construct();
    return widget;
}

GUIEnchants::GUIEnchants() : GUIWindow2("enchants", 2, 0)
{
    setLayout(FrameLayout::Horizontal, 0);
    setHelpButtonVisible(true);
}

void GUIEnchants::select(const std::string& itemId, int32_t row, int32_t metaTplId)
{
    selectedItemId_ = itemId;
    selectedRow_ = row;
    selectedMetaTplId_ = metaTplId;
}
