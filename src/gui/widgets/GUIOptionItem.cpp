#include "gui/widgets/GUIOptionItem.h"

GUIOptionItem::GUIOptionItem() = default;
GUIOptionItem::~GUIOptionItem() = default;

void GUIOptionItem::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    (void)id;
    (void)param;
    if (sender == this && evt == Evt::WidgetClick && selectionCallback_) {
        auto callback = selectionCallback_;
        callback();
    }
}

void GUIOptionItem::setOptionSelected(bool selected)
{
    if (selected == selected_)
        return;
    selected_ = selected;
    onSelectionChanged(selected);
}
