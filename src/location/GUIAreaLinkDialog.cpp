#include "location/GUIAreaLinkDialog.h"

std::shared_ptr<GUIAreaLinkDialog> GUIAreaLinkDialog::create()
{
    auto widget = std::make_shared<GUIAreaLinkDialog>();
    widget->init_construct();
    return widget;
}

GUIAreaLinkDialog::GUIAreaLinkDialog() : GUIWindow2("areaLinkDialog", 0, 0)
{
}
