#include "gui/lists/GUIPropertySheet.h"

#include "app/GuiScale.h"
#include "gui/lists/GUIPropertyPage.h"
#include "gui/lists/GUITab.h"
#include "gui/lists/GUITabPanel.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUILazySprite.h"

#include <algorithm>

GUIPropertySheetPtr GUIPropertySheet::create(const cocos2d::CCSize& size, bool withCaption,
                                             int32_t tabPanelRightPadding)
{
    auto sheet = std::make_shared<GUIPropertySheet>();
    sheet->GUIFrame::setSize(int32_t(size.width), int32_t(size.height));
    sheet->setLayout(FrameLayout::Vertical, 0);
    sheet->setChildAlignment(WidgetAlign::Left | WidgetAlign::Top);

    sheet->tabPanel_ = createTabScrollButtons(sheet->getInnerWidth());
    auto& tabs = sheet->tabPanel_;
    tabs->setPadding(0, tabs->getPaddingBottom(), tabPanelRightPadding, tabs->getPaddingTop());
    tabs->updateTabs();
    tabs->setActionTarget(sheet.get(), 0);
    sheet->addWidget(tabs, sheet->getChildCount(), 100.0f);

    int32_t pageHeight = sheet->getInnerHeight() - tabs->getHeight();
    if (withCaption) {
        sheet->captionPanel_ = createTabCaptionPanel(sheet->getInnerWidth(), true);
        sheet->addWidget(sheet->captionPanel_, sheet->getChildCount(), 99.0f);
        pageHeight -= sheet->captionPanel_->getHeight();
    }
    sheet->pageRow_ = GUIFrame::create();
    sheet->pageRow_->init_construct();
    sheet->pageRow_->setHeight(pageHeight);
    sheet->pageRow_->setAutoWidth(true);
    sheet->pageRow_->setLayout(FrameLayout::Horizontal, -2);
    sheet->pageRow_->setChildAlignment(WidgetAlign::Left | WidgetAlign::CenterY);
    sheet->pageContainer_ = GUIFrame::create();
    sheet->pageContainer_->init_construct();
    sheet->pageContainer_->setSize(sheet->getInnerWidth(), pageHeight);
    sheet->pageRow_->addWidget(sheet->pageContainer_, 0, 0.0f);
    sheet->addWidget(sheet->pageRow_, sheet->getChildCount(), 1.0f);
    sheet->init_construct();
    return sheet;
}

GUIPropertySheet::~GUIPropertySheet() = default;

void GUIPropertySheet::addPage(const std::shared_ptr<GUIPropertyPage>& page, int32_t labelWidth,
                               const std::string& tooltip, float delay)
{
    if (!page)
        return;
    GUIFramePtr content;
    if (!page->getIconName().empty() || !page->getTitle().empty()) {
        content = GUIFrame::create();
        content->init_construct();
        content->setAutoHeight(true);
        content->setAutoWidth(true);
        content->setLayout(FrameLayout::Horizontal, int32_t(4 * guiScale));
        content->setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
        if (!page->getIconName().empty()) {
            auto icon = GUILazySprite::create(page->getIconName(), delay);
            content->addWidget(icon, 0, 0.0f);
        }
        if (!page->getTitle().empty()) {
            auto label = GUILabel::create(page->getTitle(), "static/data/font/normal_bold.fnt", labelWidth, 1);
            label->setColor(cocos2d::ccColor3B{64, 32, 0});
            content->addWidget(label, 0, 0.0f);
        }
    } else {
        content = GUIFrame::createWithSize(int32_t(64 * guiScale), 0);
    }
    auto tab = GUITab::create(content);
    tab->init_construct();
    tab->setName("tab_" + page->getName());
    tab->page = page;
    if (!tooltip.empty())
        tab->setTooltipText(tooltip, true);
    tabPanel_->insertTab(tab, 0, false, delay);
    pageContainer_->addWidget(page, 0, 0.0f);
}

void GUIPropertySheet::addPageAndShow(const std::shared_ptr<GUIPropertyPage>& page, const std::string& tooltip)
{
    addPage(page, 0, tooltip, 0.0f);
    if (!currentPage_)
        showPage(page);
}

void GUIPropertySheet::showPage(const std::shared_ptr<GUIPropertyPage>& page)
{
    if (page == currentPage_)
        return;
    if (currentPage_) {
        currentPage_->onUnload();
        currentPage_->close();
        currentPage_.reset();
    }
    currentPage_ = page;
    if (!page)
        return;
    page->setSize(pageContainer_->getInnerWidth(), pageContainer_->getInnerHeight());
    page->onLoad();
    page->open();
}

// Tags keep their numbers after a removal (callers address pages by tag), so
// a page's tab is found through the tab's page member, not by position.
std::shared_ptr<GUITab> GUIPropertySheet::tabOf(const std::shared_ptr<GUIPropertyPage>& page) const
{
    for (const auto& tab : tabPanel_->getTabs())
        if (tab->page == page)
            return tab;
    return nullptr;
}

void GUIPropertySheet::selectPage(const std::shared_ptr<GUIPropertyPage>& page)
{
    if (!page)
        return;
    auto tab = tabOf(page);
    if (!tab)
        return;
    showPage(page);
    tabPanel_->selectTab(tab->getTag(), false);
}

void GUIPropertySheet::removePage(const std::shared_ptr<GUIPropertyPage>& page)
{
    auto tab = page ? tabOf(page) : nullptr;
    if (!tab)
        return;
    pageContainer_->removeWidget(page, false);
    tabPanel_->removeTab(tab);
    if (page == currentPage_) {
        currentPage_.reset();
        if (pageContainer_->getChildCount() > 0)
            selectPage(std::dynamic_pointer_cast<GUIPropertyPage>(pageContainer_->getChildAt(0)));
    }
}

std::shared_ptr<GUIPropertyPage> GUIPropertySheet::getPageByTag(int32_t tag) const
{
    if (tag < 0 || tag >= int32_t(tabPanel_->getTabs().size()))
        return nullptr;
    auto tab = tabPanel_->findTab(tag);
    return tab ? std::dynamic_pointer_cast<GUIPropertyPage>(tab->page) : nullptr;
}

void GUIPropertySheet::reloadCurrentPage()
{
    if (currentPage_) {
        currentPage_->onLoad();
        currentPage_->open();
    } else {
        showPage(getPageByTag(0));
    }
}

void GUIPropertySheet::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    (void)id;
    (void)param;
    if (evt != Evt::TabChanged || !tabPanel_ || sender != tabPanel_.get())
        return;
    const auto& selected = tabPanel_->getSelectedTab();
    showPage(selected ? std::dynamic_pointer_cast<GUIPropertyPage>(selected->page) : nullptr);
}

void GUIPropertySheet::setSize(int32_t w, int32_t h)
{
    if (w == width_ && h == height_)
        return;
    GUIFrame::setSize(w, h);
    if (!tabPanel_ || !pageRow_ || !pageContainer_)
        return;
    tabPanel_->setSize(getInnerWidth(), tabPanel_->getHeight());
    int32_t pageHeight = getInnerHeight() - tabPanel_->getHeight();
    if (captionPanel_) {
        captionPanel_->setSize(getInnerWidth(), captionPanel_->getHeight());
        pageHeight -= captionPanel_->getHeight();
    }
    pageRow_->setHeight(pageHeight);
    pageContainer_->setSize(getInnerWidth(), pageHeight);
    for (const auto& page : pageContainer_->getChildren())
        page->setSize(pageContainer_->getInnerWidth(), pageContainer_->getInnerHeight());
}
