#include "location/GUIMinerWindow.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "gui/lists/GUIPropertySheet.h"
#include "gui/text/GUILabel.h"
#include "location/GUIMinerPage.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIMinerWindow> GUIMinerWindow::create()
{
    auto widget = std::make_shared<GUIMinerWindow>();
    widget->init_construct();
    return widget;
}

GUIMinerWindow::GUIMinerWindow() : GUIWindow2("minerWindow", 2, 0)
{
    fitToScreen(2.0f);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(0x14);
    sheet_ = GUIPropertySheet::create(
        cocos2d::CCSize(static_cast<float>(getInnerWidth()), static_cast<float>(getInnerHeight())), true, 0);
    sheet_->setPosition(getPaddingLeft(), getPaddingBottom(), 0x24);
    addWidget(sheet_, 0, 0.0f);
    auto caption = GUILabel::create("", "static/data/font/large_bold.fnt", 0, 0, false);
    if (const auto& strip = sheet_->getCaptionPanel()) {
        strip->setLayout(FrameLayout::Horizontal, 0);
        strip->setChildAlignment(0xa);
        caption->setColor(getNamedColor("title"));
        caption->setIgnoredByLayout(true);
        caption->setPosition(strip->getWidth() / 2, strip->getHeight() / 2, 3);
        strip->addWidget(caption, 0, 0.0f);
    }
    minedPage_ = GUIMinerPage::create("static/data/gui/icons/miner_complete.png", localizeText("Добыто"), caption);
    minedPage_->init_construct();
    miningPage_ = GUIMinerPage::create("static/data/gui/icons/miner_in_progress.png", localizeText("Добывается"), caption);
    miningPage_->init_construct();
    depositsPage_ = GUIMinerPage::create("static/data/gui/icons/miner_others.png", localizeText("Месторождения"), caption);
    depositsPage_->init_construct();
    WindowShell::listenOnModel(this, {Evt::FarmPointUpdated, Evt::AreaFarmPointUpdated});
}
