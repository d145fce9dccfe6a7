#include "features/clan/GUIClanInfoWindow.h"

#include "app/Locale.h"
#include "features/clan/GUIClanListPage.h"
#include "features/clan/GUIClanRegistrationPage.h"
#include "gui/lists/GUIPropertySheet.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIClanInfoWindow> GUIClanInfoWindow::create()
{
    auto widget = std::make_shared<GUIClanInfoWindow>();
    widget->init_construct();
    return widget;
}

GUIClanInfoWindow::GUIClanInfoWindow() : GUIWindow2("clans", 2, 0)
{
    using WindowShell::scaled;
    setFlag(WidgetFlag::GroupMember, true);
    setHelpButtonVisible(true);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(3);
    fitToScreen(2.0f);
    setSuperTitle(localizeText("Клан"));

    body_ = GUIFrame::createWithSize(getInnerWidth(), getInnerHeight());
    body_->setLayout(FrameLayout::Horizontal, 0);
    body_->setChildAlignment(3);
    addWidget(body_, 0, 0.0f);

    sheet_ = GUIPropertySheet::create(cocos2d::CCSize(static_cast<float>(body_->getInnerWidth()),
                                                      static_cast<float>(body_->getInnerHeight())),
                                      true, 0);
    if (GUIFrame* contentRow = sheet_->getPageContainer() ? sheet_->getPageContainer()->getParentFrame() : nullptr)
        contentRow->setPadding(0, scaled(14), 0, 0);
    if (const auto& caption = sheet_->getCaptionPanel()) {
        caption->setLayout(FrameLayout::Horizontal, scaled(20));
        caption->setChildAlignment(3);
    }
    body_->addWidget(sheet_, 0, 0.0f);

    const GUIFramePtr& container = sheet_->getPageContainer();
    pageWidth_ = static_cast<float>(container ? container->getInnerWidth() : 0);
    pageHeight_ = static_cast<float>((container ? container->getInnerHeight() : 0) + 3);

    clanListPage_ = std::make_shared<GUIClanListPage>(this, sheet_);
    clanListPage_->build(static_cast<int32_t>(pageWidth_), static_cast<int32_t>(pageHeight_));
    clanListPage_->init_construct();
    sheet_->addPage(clanListPage_, 0, "", 0.0f);

    registrationPage_ = GUIClanRegistrationPage::create(static_cast<int32_t>(pageWidth_),
                                                        static_cast<int32_t>(pageHeight_), sheet_);
    registrationPage_->init_construct();
    sheet_->addPage(registrationPage_, 0, "", 0.0f);

    WindowShell::listenOnModel(this, {Evt::UserChanged, Evt::ClanInfo, Evt::ClanCleared});
}
