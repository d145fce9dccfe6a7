#include "features/minigames/GUIDiceWnd.h"

#include "app/Locale.h"
#include "core/Amf.h"
#include "core/NamedColors.h"
#include "features/minigames/DiceController.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabel.h"
#include "network/VeskuServer.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIDiceWnd> GUIDiceWnd::create()
{
    auto widget = std::make_shared<GUIDiceWnd>();
    widget->init_construct();
    return widget;
}

GUIDiceWnd::GUIDiceWnd() : GUIWindow2("diceWindow", 0, 0)
{
}

GUIDiceWnd::~GUIDiceWnd() = default;

GUIFramePtr GUIDiceWnd::makePanel() const
{
    using WindowShell::scaled;
    auto panel = GUIFrame::create();
    if (auto back = createNineSliceTileset(0, "static/data/gui/panels/panel7", 8)) {
        back->setColor(cocos2d::ccColor3B{0, 0, 0});
        back->setOpacity(127);
        panel->attachNode(back);
    }
    panel->setLayout(FrameLayout::Vertical, scaled(8));
    panel->setChildAlignment(3);
    panel->setPadding(scaled(8), scaled(8), scaled(8), scaled(8));
    panel->setIgnoredByLayout(true);
    return panel;
}

void GUIDiceWnd::init_construct()
{
    GUIWindow2::init_construct();
    if (controller_)
        return;
    using WindowShell::scaled;
    controller_ = std::make_shared<DiceController>(this);
    setCloseButtonVisible(false);

    rollPanel_ = makePanel();
    rollPanel_->setSize(scaled(280), scaled(160));
    rollButton_ = createTextButton(localizeText("Бросить кости"), "Red");
    rollButton_->setClickCallback([] {
        // The reply is not read: rolls are shown from the roll events.
        core::Amf command = core::Amf::makeArray();
        command["cmd"] = "makeDiceRoll";
        VeskuServer::instance().sendServerCommand(command, false);
    });
    rollPanel_->addWidget(rollButton_, 0, 0.0f);
    auto yourTurn = GUILabel::create(localizeText("Ваш ход"), "static/data/font/large_outlined.fnt", 0, 0, false);
    yourTurn->setColor(getNamedColor("lightYellow"));
    rollPanel_->addWidget(yourTurn, 0, 0.0f);
    setSeparateLayer(true);
    rollPanel_->setVisible(false);

    scoreList_ = makePanel();
    scoreList_->setSize(scaled(400), 0);
    scoreList_->setAutoHeight(true);

    fundPanel_ = makePanel();
    fundPanel_->setAutoWidth(true);
    fundPanel_->setAutoHeight(true);
    fundText_ = GUICustomRichTextView::create(0, 0);
    fundText_->setAutoWidth(true);
    fundPanel_->addWidget(fundText_, 0, 0.0f);
    auto fundCaption =
        GUILabel::create(localizeText("Призовой фонд "), "static/data/font/normal_outlined.fnt", 0, 0, false);
    fundCaption->setColor(getNamedColor("lightYellow"));
    fundPanel_->addWidget(fundCaption, 0, 0.0f);

    timeLabel_ = GUILabel::create(std::string(), "static/data/font/large_outlined.fnt", 0, 0, false);
    timeLabel_->setColor(getNamedColor("lightYellow"));
    timeLabel_->setIgnoredByLayout(true);
    loseLabel_ = GUILabel::create(localizeText("Вы проиграли"), "static/data/font/large_outlined.fnt", 0, 0, false);
    loseLabel_->setColor(getNamedColor("lightYellow"));
    loseLabel_->setIgnoredByLayout(true);
    loseLabel_->setVisible(false);

    addWidget(rollPanel_, 0, 0.0f);
    addWidget(fundPanel_, 0, 0.0f);
    addWidget(timeLabel_, 0, 0.0f);
    addWidget(loseLabel_, 0, 0.0f);
    addWidget(scoreList_, 0, 0.0f);
}

void GUIDiceWnd::openWithData(GUIDiceWnd* window, const DiceInfo& info)
{
    if (window && window->controller_)
        window->controller_->updateInfo(info);
}

void GUIDiceWnd::setFundText(const std::string& markup)
{
    if (fundText_)
        fundText_->setText(markup, 0, false);
}

void GUIDiceWnd::placePanels()
{
    using WindowShell::scaled;
    const int32_t w = getInnerWidth();
    const int32_t h = getInnerHeight();
    rollPanel_->setPosition(w / 2, 0, WidgetAlign::CenterX | WidgetAlign::Bottom);
    scoreList_->setPosition(scaled(40), h - scaled(40), WidgetAlign::Left | WidgetAlign::Top);
    fundPanel_->setPosition(w - scaled(40), h - scaled(40), WidgetAlign::Right | WidgetAlign::Top);
    timeLabel_->setPosition(w / 2, h, WidgetAlign::CenterX | WidgetAlign::Top);
}

void GUIDiceWnd::showLoss()
{
    loseLabel_->setPosition(getInnerWidth() / 2, getInnerHeight() / 2, WidgetAlign::CenterX | WidgetAlign::CenterY);
    loseLabel_->setVisible(true);
    rollPanel_->setVisible(false);
}

void GUIDiceWnd::onClose()
{
    if (controller_)
        controller_->resetGame();
    if (scoreList_)
        scoreList_->removeAllWidgets(false);
    if (loseLabel_)
        loseLabel_->setVisible(false);
    setFundText(std::string());
    GUIWindow2::onClose();
}
