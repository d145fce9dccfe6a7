#include "features/character/GUISelectClass.h"

#include "app/Locale.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUISelectClass> GUISelectClass::create()
{
    auto widget = std::make_shared<GUISelectClass>();
    widget->init_construct();
    return widget;
}

GUISelectClass::GUISelectClass() : GUIWindow2("selectclass", 1, 0)
{
    using WindowShell::scaled;
    setLayout(FrameLayout::Vertical, 0);
    updateLayout();
    setChildAlignment(3);
    fitToScreen(2.0f);
    setTitle(localizeText("Выберите класс"), 1);
    setStayOnTop(true);
    content_ = GUIFrame::createWithSize(getInnerWidth(), getInnerHeight());
    content_->setLayout(FrameLayout::Horizontal, scaled(20));
    const int32_t pad = scaled(10);
    content_->setPadding(pad, pad, pad, pad);
    addWidget(content_, 0, 0.0f);
}
