#include "location/GUIAreaFightsDialog.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Amf.h"
#include "core/NamedColors.h"
#include "gui/buttons/GUICheckboxFrame.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/core/Tileset.h"
#include "gui/lists/GUIVirtualizedListPanel.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/text/TextStyle.h"
#include "gui/widgets/GUISeparator.h"
#include "gui/widgets/GUISimpleGear.h"
#include "location/AreaBattlesProvider.h"
#include "network/VeskuServer.h"
#include "screens/main/WindowShell.h"

#include <algorithm>

namespace {

std::shared_ptr<Gui::Button::Checkbox::Widget> makeFightsFilterBox(const std::string& caption)
{
    const CheckboxImages images{"static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h44_",
                                "static/data/gui/tilesets/general/buttons/btn_green_green_pressed_h44_",
                                "static/data/gui/buttons/check_box_check_green.png",
                                "static/data/gui/buttons/check_box_yellow_normal.png",
                                "static/data/gui/buttons/check_box_yellow_pressed.png"};
    return createCheckboxFrame(images, caption, std::nullopt);
}

void sendFightList()
{
    core::Amf command;
    command["cmd"] = "fightList";
    VeskuServer::instance().sendServerCommand(command, false);
}

} // namespace

std::shared_ptr<GUIAreaFightsDialog> GUIAreaFightsDialog::create()
{
    auto widget = std::make_shared<GUIAreaFightsDialog>();
    widget->init_construct();
    return widget;
}

GUIAreaFightsDialog::GUIAreaFightsDialog() : GUIWindow2("areaFightsDialog", 2, 0)
{
    using WindowShell::scaled;
    fitToScreen(2.0f);
    setSuperTitle(localizeText("Текущие бои в локации"));
    setHelpButtonVisible(true);
    setFlag(WidgetFlag::GroupMember, true);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(0x14);

    setOptionsFramePhone();

    separator_ = GUISeparator::create("static/data/gui/separators/horizontal_yellow.png", 0, false);
    separator_->setWidth(getInnerWidth());
    provider_ = std::make_shared<AreaBattlesProvider>(getInnerWidth());
    list_ = GUIVirtualizedListPanel::create(provider_, std::max(1, scaled(60)), 5, 3);
    const float rest = static_cast<float>(getInnerHeight() - (topFrame_->getHeight() + separator_->getHeight()));
    list_->setSize(getInnerWidth(), static_cast<int32_t>(rest - 60.0f * getGuiScale()));

    messageLabel_ = GUILabel::create("", "static/data/font/normal_bold.fnt", 0, 0, false);
    messageLabel_->setColor(getNamedColor("standart"));
    addChild(messageLabel_, 0.0f);

    gear_ = GUISimpleGear::create();
    gear_->setIgnoredByLayout(true);
    gear_->setSeparateLayer(true);
    addWidget(gear_, 0, 0.0f);

    addWidget(list_, 0, 0.0f);
    addWidget(separator_, 0, 0.0f);
    addWidget(topFrame_, 0, 0.0f);
}

GUIAreaFightsDialog::~GUIAreaFightsDialog() = default;

void GUIAreaFightsDialog::setOptionsFramePhone()
{
    using WindowShell::scaled;
    topFrame_ = GUIFrame::create();
    topFrame_->init_construct();
    topFrame_->setWidth(getInnerWidth());
    topFrame_->setAutoHeight(true);
    topFrame_->setLayout(FrameLayout::Vertical, 0);
    topFrame_->setChildAlignment(6);

    if (extraTitleFrame_) {
        extraTitleFrame_->removeAllWidgets(false);
        extraTitleFrame_->setVisible(false);
    }
    addTitleButton(localizeText("Обновить"), [] { sendFightList(); });

    int32_t rowWidth = getInnerWidth();
    for (GUIWidget* part : {static_cast<GUIWidget*>(closeButton_.get()), static_cast<GUIWidget*>(helpButton_.get()),
                            static_cast<GUIWidget*>(extraTitleFrame_.get())})
        if (part && part->isVisible() && !part->isHidden())
            rowWidth -= part->getWidth();
    auto searchRow = GUIFrame::createWithSize(rowWidth, closeButton_ ? closeButton_->getHeight() : 0);
    searchRow->setLayout(FrameLayout::Horizontal, scaled(32));
    searchRow->setChildAlignment(3);
    searchRow->attachNode(
        createNineSliceTileset(0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8));
    searchRow->setPadding(scaled(16), 0, 0, 0);
    topFrame_->addWidget(searchRow, topFrame_->getChildCount(), 0.0f);
    searchRow_ = searchRow;

    auto searchLabel = GUILabel::create(localizeText("Поиск по имени или названию боя:"), "static/data/font/large.fnt",
                                        0, 0, false);
    searchLabel->setColor(getNamedColor("standart"));
    TextStyle style;
    style.font = "static/data/font/large.fnt";
    style.resolveFont();
    style.color = getNamedColor("standart");
    auto fieldBackground =
        createNineSliceTileset(0, "static/data/gui/tilesets/general/edit_fields/edit_big_normal_", 8);
    searchField_ = GUIRichTextEdit::create(
        style, cocos2d::CCSize(static_cast<float>(searchRow->getInnerWidth() -
                                                  (searchLabel->getWidth() + searchRow->getSpacing())),
                               static_cast<float>(fieldBackground ? fieldBackground->getMinHeight() : 0)));
    searchField_->setNormalBackground(fieldBackground);
    searchRow->addWidget(searchLabel, 0, 0.0f);
    searchRow->addWidget(searchField_, 0, 0.0f);

    auto filterRow = GUIFrame::createWithSize(getInnerWidth(), 0);
    filterRow->setLayout(FrameLayout::Horizontal, scaled(32));
    filterRow->setPadding(scaled(32), scaled(16), scaled(32), scaled(16));
    filterRow->setChildAlignment(6);
    filterRow->setAutoHeight(true);
    topFrame_->addWidget(filterRow, topFrame_->getChildCount(), 0.0f);

    pveBox_ = makeFightsFilterBox(localizeText("Бои игроков с монстрами"));
    pveBox_->setChecked(true);
    pveBox_->setActionTarget(this, 0);
    pvpBox_ = makeFightsFilterBox(localizeText("Бои между игроками"));
    pvpBox_->setActionTarget(this, 0);
    closedBox_ = makeFightsFilterBox(localizeText("Закрытые бои"));
    closedBox_->setChecked(true);
    closedBox_->setActionTarget(this, 0);
    for (const auto& box : {pveBox_, pvpBox_, closedBox_})
        filterRow->addWidget(box, topFrame_->getChildCount(), 0.0f);
}
