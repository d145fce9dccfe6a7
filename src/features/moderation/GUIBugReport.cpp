#include "features/moderation/GUIBugReport.h"

#include "app/Locale.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIBugReport> GUIBugReport::create()
{
    auto widget = std::make_shared<GUIBugReport>();
    widget->init_construct();
    return widget;
}

GUIBugReport::GUIBugReport() : GUIWindow2("bugReportWindow", 2, 0)
{
    using WindowShell::plusScaled;
    fitToScreen(2.0f);
    setSuperTitle(localizeText("Сообщить об ошибке"));
    setChildAlignment(0x11);
    setLayout(FrameLayout::Vertical, WindowShell::scaled(20));
    setPadding(plusScaled(getPaddingLeft(), 20), plusScaled(getPaddingBottom(), 20), plusScaled(getPaddingRight(), 20),
               plusScaled(getPaddingTop(), 20));
    setSeparateLayer(true);
    setCloseButtonVisible(false);
    // No close button, as the report asks for; Escape is its way out.
    setFlag(WidgetFlag::EscapeCloses, true);
}
