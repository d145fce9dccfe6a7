#include "features/notifications/MinerAttackFrame.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/MarkupEscape.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "data/BaseUser.h"
#include "data/World.h"
#include "features/notifications/TileParts.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabel.h"
#include "network/CommandBuilders.h"
#include "player/UserVO.h"

namespace Modules {
namespace Notifications {
namespace MinerAttack {

namespace {

std::shared_ptr<GUICustomRichTextView> minerAttackLine(int32_t width, const std::string& text)
{
    auto view = GUICustomRichTextView::create(width, 0);
    TextStyle style = view->currentStyle();
    style.color = getNamedColor("standart");
    view->pushStyle(style);
    view->setText(text, 0, false);
    return view;
}

} // namespace

ItemFrame::ItemFrame()
    : Gui::Notification::Item::Frame("static/data/gui/icons/notification/i_attacked.png", {}, 60.0f, true)
{
}

ItemFrame::~ItemFrame() = default;

void ItemFrame::fill(int32_t farmPointId, int32_t areaId, bool known, bool beacon, const std::string& areaTitle,
                     const BaseUser& attacker, int32_t cost)
{
    farmPointId_ = farmPointId;
    areaId_ = known ? areaId : 0;
    const GUIFramePtr& content = prepareTileRow(*this, 0);
    GUIFramePtr column = makeTileColumn(0, 6);
    content->addWidget(column, 0, 0.0f);

    const int32_t width = content->getInnerWidth();
    // The column stacks from the bottom up: the lowest line goes in first.
    if (cost != 0)
        column->addWidget(minerAttackLine(width, safeFormat("%s: {MONEY %ld}", localizeText("Перемещение"),
                                                            static_cast<long>(cost))),
                          0, 0.0f);
    const std::string place = areaTitle.empty() ? localizeText("Неизвестная локация") : escapeMarkup(areaTitle);
    column->addWidget(minerAttackLine(width, safeFormat("%s: <b>%s</b> ", localizeText("Место"), place)), 0, 0.0f);
    auto what = GUILabel::create(localizeText(known && beacon ? "атаковал ваш маяк!" : "атаковал ваших рабочих!"),
                                 "static/data/font/large_bold.fnt", 0, 0);
    what->setColor(getNamedColor("brown"));
    column->addWidget(what, 0, 0.0f);
    auto who = GUILabel::create(attacker.nick(), "static/data/font/normal.fnt", 0, 0);
    who->setColor(getNamedColor("standart"));
    column->addWidget(who, 0, 0.0f);

    int32_t buttonWidth = 0;
    if (cost != 0) {
        auto button = makeGreenButtonH44(localizeText("Защитить"), [this] { defend(); });
        defendButton_ = button;
        content->addWidget(button, 0, 0.0f);
        buttonWidth = button->getWidth();
    }
    column->setWidth(width - buttonWidth - 16);
}

void ItemFrame::defend()
{
    if (World::instance().getUser().getAreaId() == areaId_) {
        sendDefendFarmPoint(farmPointId_, 0, {});
    } else {
        EventParams open;
        open["module"] = std::string("teleportDialog");
        open["areaId"] = areaId_;
        open["farmPointId"] = farmPointId_;
        Model::instance()->queueEvent(Evt::OpenModule, open);
    }
    close();
}

} // namespace MinerAttack
} // namespace Notifications
} // namespace Modules
