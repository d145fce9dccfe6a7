#include "features/hud/GUIItemCell.h"

GUIItemCellPtr GUIItemCell::create(const std::string& background, const std::string& font, const std::string& overlay)
{
    auto cell = std::make_shared<GUIItemCell>(background, font, overlay);
    cell->init_construct();
    return cell;
}

GUIItemCell::GUIItemCell(const std::string& background, const std::string& font, const std::string& overlay)
    : GUICell(background, "", overlay), font_(font)
{
}

GUIItemCell::~GUIItemCell() = default;

void GUIItemCell::runUseAction()
{
    // A copy: the action may replace the cell's action.
    const std::function<void(GUIItemCell&)> action = useAction_;
    if (action)
        action(*this);
}
