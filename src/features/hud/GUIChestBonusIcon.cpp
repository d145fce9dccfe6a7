#include "features/hud/GUIChestBonusIcon.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"

std::shared_ptr<GUIChestBonusIcon> GUIChestBonusIcon::create()
{
    auto widget = std::make_shared<GUIChestBonusIcon>();
    widget->init_construct();
    return widget;
}

GUIChestBonusIcon::GUIChestBonusIcon()
{
    const float s = getGuiScale();
    setName("chestBonusIcon");
    setLayout(1, 0);
    setChildAlignment(0x21);
    setFlag(WidgetFlag::ClosedInFight, true);
    setSize(int32_t(200.0f * s), int32_t(146.0f * s));

    icon_ = std::make_shared<GUISprite>();
    icon_->init_construct();
    icon_->setImage("", true);
    addWidget(icon_, 0, -1.0f);

    const int32_t wrap = int32_t(270.0f * s - 30.0f * s);
    titleLabel_ = GUILabel::create("", "static/data/font/small_bold.fnt", wrap, 1, true);
    titleLabel_->setColor(getNamedColor("standart"));
    titleLabel_->setIgnoredByLayout(true);
    titleLabel_->setPosition(getInnerWidth() / 2, int32_t(14.0f * s), 3);
    addWidget(titleLabel_, 0, 0.0f);

    captionFrame_ = GUIFrame::create();
    captionFrame_->init_construct();
    captionFrame_->setAutoHeight(true);
    captionFrame_->setAutoWidth(true);
    captionFrame_->setLayout(1, 0);
    captionFrame_->setChildAlignment(0x21);
    captionFrame_->setPadding(0, 0, 0, 0);
    captionFrame_->setVisible(false);
    captionFrame_->setIgnoredByLayout(true);
    captionFrame_->setPosition(getWidth() / 2, int32_t(100.0f * s), 3);
    auto caption = GUILabel::create(localizeText("VIP предложение"), "static/data/font/small_gradient.fnt", wrap, 1,
                                    false);
    caption->setLineSpacing(-10);
    captionFrame_->addWidget(caption, 0, 0.0f);
    addWidget(captionFrame_, 0, 0.0f);

    setActionTarget(this, 0);
    for (Evt e : {Evt::OnlineBonusChanged, Evt::AttrsChanged, Evt::UserChanged})
        Model::instance()->addListener(e, this);
}

GUIChestBonusIcon::~GUIChestBonusIcon() = default;
