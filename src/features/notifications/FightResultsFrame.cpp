#include "features/notifications/FightResultsFrame.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "data/World.h"
#include "features/notifications/TileParts.h"
#include "fight/GUIFightResults.h"
#include "gui/text/GUILabel.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"

namespace Modules {
namespace Notifications {
namespace FightResults {

namespace {

bool showsCarcassWarning(const FightResultVO& result)
{
    if (result.getSkinnerProducts().empty())
        return false;
    const double time = result.getSkinnerProductsTime();
    if (time != 0.0 && !(time > VeskuServer::instance().serverTime))
        return false;
    return result.getFightId() == World::instance().getUser().fightResults.lastSkinnerFightId;
}

} // namespace

ItemFrame::ItemFrame(bool won)
    : Gui::Notification::Item::Frame(won ? "static/data/gui/icons/notification/i_youWin.png"
                                         : "static/data/gui/icons/notification/i_Looser.png",
                                     [] {}, std::nullopt, true)
{
}

ItemFrame::~ItemFrame() = default;

void ItemFrame::fill(const FightResultVO& result)
{
    result_ = result;
    setAutoHeight(true);
    const bool won = result.getTeam() == result.getWinnerTeam();
    const GUIFramePtr& content = getContentFrame();
    content->setLayout(FrameLayout::Vertical, 0);
    content->setChildAlignment(6);
    content->setActionTarget(this, 0);
    content->setAutoHeight(true);
    auto add = [&content](const std::string& text, const std::string& font, const char* color) {
        auto label = GUILabel::create(text, font, 0, 0);
        label->setColor(getNamedColor(color));
        content->addWidget(label, static_cast<int32_t>(content->getChildCount()), 0.0f);
        return label;
    };
    // The column stacks from the bottom up: the lowest line goes in first.
    add(localizeText("Бой окончен"), "static/data/font/normal_bold.fnt", "title");
    add(safeFormat(localizeText("Название: \"%s\""), result.getFightTitle()), "static/data/font/normal.fnt", "title");
    if (won)
        add(localizeText("Вы выиграли бой!"), "static/data/font/normal_bold.fnt", "green");
    else
        add(localizeText("Вы проиграли бой"), "static/data/font/normal_bold.fnt", "brown");
    auto button = makeGreenButtonH44(localizeText("Подробнее"), [this] { showDetails(); });
    if (showsCarcassWarning(result)) {
        const std::string text = localizeText(
            "У Вас остались неразделанные тушки животных! Советуем их разделать, иначе Вы их потеряете.");
        auto warning = add(text, "static/data/font/normal_bold.fnt", "red");
        warning->setTextWithLayout(text, content->getInnerWidth() - button->getWidth(), 0, false);
        carcassWarning_ = warning;
    }
    detailsButton_ = button;
    button->setIgnoredByLayout(true);
    content->addWidget(button, static_cast<int32_t>(content->getChildCount()), 0.0f);
    button->setPosition(content->getWidth(), content->getHeight() / 2, 0x0A);
}

void ItemFrame::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    if (evt == Evt::WidgetClick && sender == getContentFrame().get()) {
        showDetails();
        return;
    }
    Gui::Notification::Item::Frame::onWidgetAction(sender, id, evt, param);
}

void ItemFrame::showDetails()
{
    if (const auto& gui = World::instance().getMainGui())
        if (const auto& panel = gui->getFightResults())
            panel->showResult(result_, 0.0f);
    close();
}

} // namespace FightResults
} // namespace Notifications
} // namespace Modules

std::shared_ptr<Modules::Notifications::FightResults::ItemFrame> makeFightResultsNotification(
    const FightResultVO& result)
{
    auto tile = std::make_shared<Modules::Notifications::FightResults::ItemFrame>(result.getTeam() ==
                                                                                  result.getWinnerTeam());
    tile->init_construct();
    tile->fill(result);
    return tile;
}
