#include "features/hud/GUIEventsPad.h"

#include "core/Model.h"

std::shared_ptr<GUIEventsPad> GUIEventsPad::create()
{
    auto widget = std::make_shared<GUIEventsPad>();
    widget->init_construct();
    if (const GUIFramePtr& content = widget->getContent())
        content->setChildAlignment(0x11);
    widget->updateScrollBar();
    Model::instance()->addListener(Evt::PanelExpanded, widget.get());
    return widget;
}

GUIEventsPad::GUIEventsPad() : GUIListPanel(true, false)
{
    // The pad's icons hang centred from its top edge rather than starting at
    // its left edge.
    contentAlign_ = 0x11;
}

GUIEventsPad::~GUIEventsPad() = default;

void GUIEventsPad::refresh()
{
    ++refreshCount_;
    updateScrollBar();
}
