#include "location/GUIPrisonWindow.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIPrisonWindow> GUIPrisonWindow::create()
{
    auto widget = std::make_shared<GUIPrisonWindow>();
    widget->init_construct();
    return widget;
}

GUIPrisonWindow::GUIPrisonWindow() : GUIWindow2("prisonWindow", 1, 0)
{
    using WindowShell::scaled;
    setLayout(FrameLayout::Vertical, scaled(16));
    setChildAlignment(0x11);
    setPosition(WindowShell::screenWidth() / 2, WindowShell::screenHeight() / 2, 3);
    setSize(scaled(1200), scaled(800));
    text_ = GUILabel::create("", "static/data/font/large.fnt", scaled(900), 1, false);
    text_->setColor(getNamedColor("standart"));
    addWidget(text_, getChildCount(), 0.0f);
    forumButton_ = createTextButton(localizeText("Перейти на форум"), "Red");
    forumButton_->setActionTarget(this, 0);
    addWidget(forumButton_, getChildCount(), 0.0f);
    punishments_ = GUIListPanel::create(false);
    punishments_->setSize(getInnerWidth(), 0);
    addWidget(punishments_, getChildCount(), 0.0f);
}
