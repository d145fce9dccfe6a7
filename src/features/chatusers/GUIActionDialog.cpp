#include "features/chatusers/GUIActionDialog.h"

#include "protocol/ActionDialogData.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/TextStyle.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIActionDialog> GUIActionDialog::create()
{
    auto widget = std::make_shared<GUIActionDialog>();
    widget->init_construct();
    return widget;
}

GUIActionDialog::GUIActionDialog() : GUIWindow2("actionDialog", 1, 0)
{
    using WindowShell::scaled;
    setLayout(FrameLayout::Vertical, scaled(20));
    setChildAlignment(3);
    setAutoWidth(true);
    setAutoHeight(true);
    setTitle(localizeText("Действие"), 1);
    setStayOnTop(true);
    buttonRow_ = GUIFrame::create();
    buttonRow_->setAutoHeight(true);
    buttonRow_->setAutoWidth(true);
    buttonRow_->setLayout(FrameLayout::Horizontal, scaled(30));
    buttonRow_->setPadding(scaled(20), scaled(10), scaled(20), 0);
    addWidget(buttonRow_, 0, 0.0f);
    body_ = GUIFrame::createWithSize(scaled(800), 0);
    body_->setAutoHeight(true);
    body_->setLayout(FrameLayout::Vertical, scaled(14));
    body_->setPadding(scaled(20), 0, scaled(20), scaled(20));
    checkBoxRow_ = GUIFrame::create();
    checkBoxRow_->setAutoHeight(true);
    checkBoxRow_->setAutoWidth(true);
    checkBoxRow_->setLayout(FrameLayout::Horizontal, 0);
    checkBoxRow_->setChildAlignment(3);
    body_->addWidget(checkBoxRow_, 0, 0.0f);
    nameRow_ = GUIFrame::create();
    nameRow_->setAutoHeight(true);
    nameRow_->setAutoWidth(true);
    nameRow_->setLayout(FrameLayout::Horizontal, scaled(10));
    nameRow_->setChildAlignment(3);
    body_->addWidget(nameRow_, 0, 0.0f);
    description_ = GUICustomRichTextView::create(body_->getInnerWidth(), 0);
    TextStyle style = description_->currentStyle();
    style.color = getNamedColor("title");
    style.horizontalAlignment = 2;
    description_->pushStyle(style);
    body_->addWidget(description_, 0, 0.0f);
    addWidget(body_, 0, 0.0f);
}

void GUIActionDialog::openWithData(const ActionDialogData& data)
{
    dialogData_ = std::make_shared<ActionDialogData>(data);
    open();
}
