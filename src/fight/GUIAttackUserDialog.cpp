#include "fight/GUIAttackUserDialog.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "gui/text/GUILabel.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIAttackUserDialog> GUIAttackUserDialog::create()
{
    auto widget = std::make_shared<GUIAttackUserDialog>();
    widget->init_construct();
    return widget;
}

GUIAttackUserDialog::GUIAttackUserDialog() : GUIWindow2("attackUserDialog", 1, 0)
{
    using WindowShell::scaled;
    setSize(scaled(800), scaled(1000));
    setTitle(localizeText("Нападение"), 1);
    auto content = GUIFrame::create();
    content->init_construct();
    content->setAutoHeight(true);
    content->setAutoWidth(true);
    content->setLayout(FrameLayout::Vertical, scaled(20));
    content->setChildAlignment(3);
    content->setPadding(0, scaled(20), 0, 0);
    addWidget(content, 0, 0.0f);
    statusLabel_ = GUILabel::create("", "static/data/font/normal_bold.fnt", 0, 0, false);
    statusLabel_->setColor(getNamedColor("standart"));
    content->addWidget(statusLabel_, 0, 0.0f);
    for (size_t i = 0; i < rows_.size(); ++i) {
        auto row = GUIFrame::create();
        row->init_construct();
        row->setAutoHeight(true);
        row->setAutoWidth(true);
        row->setLayout(FrameLayout::Horizontal, scaled(40));
        row->setChildAlignment(0x11);
        if (i == 2)
            row->setPadding(scaled(40), scaled(10), scaled(40), 0);
        rows_[i] = row;
        content->addWidget(row, 0, 0.0f);
    }
    column_ = GUIFrame::create();
    column_->init_construct();
    column_->setAutoHeight(true);
    column_->setAutoWidth(true);
    column_->setLayout(FrameLayout::Vertical, scaled(10));
    column_->setChildAlignment(0x11);
    column_->setPadding(0, 0, 0, scaled(20));
    content->addWidget(column_, 0, 0.0f);
    setLayout(FrameLayout::Vertical, scaled(20));
    setChildAlignment(3);
    setAutoHeight(true);
    setAutoWidth(true);
}

void GUIAttackUserDialog::setRequest(std::function<void()> onResult, EventParams context)
{
    onResult_ = std::move(onResult);
    context_ = std::move(context);
}
