#include "fight/GUIFightResults.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/HtmlColor.h"
#include "core/Model.h"
#include "core/SafeFormat.h"
#include "data/Settings.h"
#include "data/World.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/text/GUIRichTextView.h"
#include "screens/main/MainGUI.h"
#include "screens/main/OpenUrl.h"

std::shared_ptr<GUIFightResults> GUIFightResults::create()
{
    auto widget = std::make_shared<GUIFightResults>();
    widget->init_construct();
    return widget;
}

namespace {
// The item events on which the panel's award and item lists refresh.
const Evt kFightResultsItemEvents[] = {Evt::ItemInfo, Evt::ItemDrop, Evt::ItemsChanged};
} // namespace

GUIFightResults::GUIFightResults() : GUIWindow2("fightresults", 0, 0)
{
    setVisible(false);
    setTouchTransparent(false);
    setDraggable(true);
    setAnimateOpenClose(true);
    setRaiseOnSelect(true);
    setLayout(FrameLayout::Vertical, 0);
    setPadding(0, 0, 0, static_cast<int32_t>(200.0f * guiScale));
    setWidth(static_cast<int32_t>(1040.0f * guiScale));
    setAutoHeight(true);
    setSeparateLayer(true);
    setFlag(WidgetFlag::HidesKeyboard, true);
}

GUIFightResults::~GUIFightResults()
{
    if (subscribed_)
        for (Evt code : kFightResultsItemEvents)
            Model::instance()->removeListener(code, this);
}

std::string GUIFightResults::figureMarkup(int32_t value)
{
    return "{sys " + safeFormat("%i", value) + ", " + colorToHexString(0xA80000) + "}";
}

void GUIFightResults::showResult(const FightResultVO& result, float delay)
{
    if (result_.getFightId().empty() || result_.getFightId() != result.getFightId())
        close();
    delay_ = delay;
    result_ = result;
    if (!statisticsButton_) {
        auto button = createTextButton(localizeText("Статистика"), "Yellow");
        button->setName("fightresults_stats");
        button->setActionTarget(this, 0);
        statisticsButton_ = button;
        addWidget(statisticsButton_, 0, 0.0f);
    }
    statisticsButton_->setVisible(result.getFinish() && !result.getFightId().empty());
    if (const auto& button = getCloseButton())
        button->setVisible(true);
    if (!textView_) {
        textView_ = GUIRichTextView::create(static_cast<int32_t>(400.0f * guiScale), 0);
        addWidget(textView_, 0, 0.0f);
    }
    const std::string text = safeFormat(localizeText("Вы нанесли урон: %s"), figureMarkup(result.getDmg()) + "   ") +
                             "\n" + safeFormat(localizeText("Вы убили: %s"), figureMarkup(result.getKillCnt()));
    textView_->setText(text, 0, false);
    if (!subscribed_) {
        for (Evt code : kFightResultsItemEvents)
            Model::instance()->addListener(code, this);
        subscribed_ = true;
    }
    delayRunning_ = delay_ > 0.0f;
    if (!delayRunning_)
        open();
    if (const auto& gui = World::instance().getMainGui())
        setPosition(gui->getWidth() / 2, gui->getHeight() / 2, 3);
}

void GUIFightResults::clientUpdate(float dt)
{
    if (delayRunning_) {
        delay_ -= dt;
        if (delay_ <= 0.0f) {
            delayRunning_ = false;
            open();
        }
    }
    GUIWindow2::clientUpdate(dt);
}

void GUIFightResults::onClose()
{
    GUIWindow2::onClose();
    if (subscribed_) {
        for (Evt code : kFightResultsItemEvents)
            Model::instance()->removeListener(code, this);
        subscribed_ = false;
    }
}

bool GUIFightResults::hasAwardKey(const GUIFightResults* panel, const std::string& key)
{
    if (!panel || !panel->isOpen() || panel->result_.getFightId().empty())
        return false;
    for (const auto& award : panel->result_.getAwards())
        if (award.second == key)
            return true;
    return false;
}

void GUIFightResults::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    if (evt == Evt::WidgetClick && sender && sender == statisticsButton_.get()) {
        // The fight id enters the settings' address pattern percent-encoded.
        const Settings& settings = World::instance().getSettings();
        openUrl(safeFormat(settings.fightResultURI(), percentEncodeUrlValue(result_.getFightId())));
        return;
    }
    GUIWindow2::onWidgetAction(sender, id, evt, param);
}
