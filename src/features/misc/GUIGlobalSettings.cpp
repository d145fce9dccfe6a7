#include "features/misc/GUIGlobalSettings.h"

#include "app/Locale.h"

std::shared_ptr<GUIGlobalSettings> GUIGlobalSettings::create()
{
    auto widget = std::make_shared<GUIGlobalSettings>();
    widget->init_construct();
    return widget;
}

GUIGlobalSettings::GUIGlobalSettings() : GUIWindow2("settings", 2, 0)
{
    addTitleButton(localizeText("Сообщить об ошибке"),
                   [] { openModuleWithData("bugReportWindow", EventParams()); });
}

void GUIGlobalSettings::onLogin(bool veryFirst)
{
    (void)veryFirst;
    ++loginCount_;
}
