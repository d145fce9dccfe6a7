#include "features/moderation/GUIBugReport.h"

std::shared_ptr<GUIBugReport> GUIBugReport::create()
{
    auto widget = std::make_shared<GUIBugReport>();
    widget->init_construct();
    return widget;
}

GUIBugReport::GUIBugReport() : GUIWindow2("bugReportWindow", 0, 0)
{
}
