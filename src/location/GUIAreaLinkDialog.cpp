#include "location/GUIAreaLinkDialog.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "data/AreaLink.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/text/GUICustomRichTextView.h"
#include "screens/main/MainGUI.h"
#include "gui/text/TextStyle.h"
#include "screens/main/WindowShell.h"

#include <algorithm>

std::shared_ptr<GUIAreaLinkDialog> GUIAreaLinkDialog::create()
{
    auto widget = std::make_shared<GUIAreaLinkDialog>();
    widget->init_construct();
    return widget;
}

GUIAreaLinkDialog::GUIAreaLinkDialog() : GUIWindow2("areaLinkDialog", 1, 0)
{
    using WindowShell::scaled;
    setAutoHeight(true);
    setAutoWidth(false);
    setWidth(scaled(720));
    setLayout(FrameLayout::Vertical, scaled(20));

    auto buttonRow = GUIFrame::createWithSize(getInnerWidth(), 0);
    buttonRow->setAutoHeight(true);
    buttonRow->setLayout(FrameLayout::Horizontal, scaled(40));
    buttonRow->setPadding(scaled(10), scaled(20), scaled(10), scaled(20));
    auto yes = makeGreenButton(localizeText("Да"));
    yes->setActionTarget(this, 0);
    buttonRow->addWidget(yes, 0, 0.0f);
    auto no = makeRedButton(localizeText("Нет"));
    no->setActionTarget(this, 0);
    buttonRow->addWidget(no, 0, 0.0f);
    yes->setAutoWidth(false);
    no->setAutoWidth(false);
    const int32_t width = std::max({yes->getWidth(), no->getWidth(), scaled(200)});
    yes->setWidth(width);
    no->setWidth(width);
    yesButton_ = yes;
    noButton_ = no;
    addWidget(buttonRow, 0, 0.0f);

    auto textFrame = GUIFrame::createWithSize(getInnerWidth(), 0);
    textFrame->setAutoHeight(true);
    textFrame->setLayout(FrameLayout::Vertical, 0);
    textFrame->setChildAlignment(3);
    textFrame->setPadding(scaled(10), scaled(20), scaled(10), scaled(20));
    textView_ = GUICustomRichTextView::create(textFrame->getInnerWidth(), 0);
    TextStyle style = textView_->currentStyle();
    style.color = getNamedColor("standart");
    style.horizontalAlignment = 2;
    textView_->pushStyle(style);
    textFrame->addWidget(textView_, 0, 0.0f);
    addWidget(textFrame, 0, 0.0f);

    linkId_ = 0;
    setPosition(WindowShell::screenWidth() / 2, WindowShell::screenHeight() / 2, 3);
}

GUIAreaLinkDialog::~GUIAreaLinkDialog() = default;

void GUIAreaLinkDialog::openWithLink(GUIAreaLinkDialog* dialog, int32_t linkId)
{
    if (!dialog)
        return;
    dialog->linkId_ = linkId;
    const auto& links = World::instance().getAreaLinks();
    const auto found = links.find(linkId);
    if (found == links.end())
        return;
    if (dialog->textView_)
        dialog->textView_->setText(found->second.getConfirmText(), 0, false);
    dialog->setTitle(found->second.getTitle(), 0);
    if (dialog->isOpen())
        return;
    if (const auto& gui = World::instance().getMainGui())
        dialog->setPosition(gui->getWidth() / 2, gui->getHeight() / 2, 3);
    dialog->open();
}
