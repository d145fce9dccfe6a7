#include "features/tooltips/GUIHealAlt.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "data/World.h"
#include "features/hud/GUIPersPanel.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISeparator.h"
#include "screens/main/MainGUI.h"
#include "screens/main/WindowShell.h"

namespace {

GUILabelPtr healAltLabel(const std::string& font, int32_t width)
{
    auto label = GUILabel::create("", font, width, 1, false);
    label->setColor(getNamedColor("title"));
    return label;
}

void healAltSetText(GUILabel& label, const std::string& text)
{
    if (label.getText() != text)
        label.setText(text);
}

} // namespace

std::shared_ptr<GUIHealAlt> GUIHealAlt::create(const EventParams& data)
{
    auto alt = std::make_shared<GUIHealAlt>(data);
    alt->clientUpdate(0.0f);
    alt->init_construct();
    return alt;
}

GUIHealAlt::GUIHealAlt(const EventParams& data) : GUIBaseAlt(data)
{
    type_ = dataText("type");
    setSize(WindowShell::scaled(480.0f), 0);
    setUpFrame(FrameLayout::Vertical, 8, 16, 16, 16, 16);
    setAutoHeight(true);
    const int32_t inner = getInnerWidth();
    health_ = healAltLabel("static/data/font/normal_bold.fnt", inner);
    mana_ = healAltLabel("static/data/font/normal_bold.fnt", inner);
    mana_->setVisible(false);
    auto separator = GUISeparator::create("static/data/gui/separators/horizontal_yellow.png", 0, false);
    footer_ = healAltLabel("static/data/font/normal.fnt", inner);
    if (type_ == "userIcon")
        footer_->setText(localizeText("Открыть окно Персонажа"));
    else if (type_ == "dragonIcon")
        footer_->setText(localizeText("Открыть окно Дракона"));
    else if (type_ == "mountIcon")
        footer_->setText(localizeText("Открыть окно Маунта"));
    else
        footer_->setText(dataText("nick"));
    // A vertical layout stacks upwards: the footer is the lowest.
    addWidget(footer_, 0, 0.0f);
    addWidget(separator, 0, 0.0f);
    addWidget(mana_, 0, 0.0f);
    addWidget(health_, 0, 0.0f);
}

GUIHealAlt::~GUIHealAlt() = default;

void GUIHealAlt::clientUpdate(float dt)
{
    int32_t health = 0;
    int32_t maxHealth = 0;
    int32_t mana = 0;
    int32_t maxMana = 0;
    if (type_ == "fightUser") {
        if (auto fighter = FightModel::instance().findFighter(dataInt("persId"))) {
            health = fighter->hp;
            maxHealth = fighter->maxHp;
            mana = fighter->mp;
            maxMana = fighter->maxMp;
        }
    } else {
        const std::shared_ptr<MainGUI>& gui = World::instance().getMainGui();
        const GUIPersPanel* panel = gui ? gui->getPersPanel().get() : nullptr;
        if (panel) {
            std::optional<GUIPersPanel::Health> part;
            if (type_ == "userIcon")
                part = panel->getHealth();
            else if (type_ == "mountIcon")
                part = panel->getMountHealth();
            else if (type_ == "dragonIcon")
                part = panel->getDragonHealth();
            if (part) {
                health = part->health;
                maxHealth = part->maxHealth;
            }
        }
    }
    healAltSetText(*health_, localizeText("Здоровье") + ": " + safeFormat("%i/%i", health, maxHealth));
    const bool showMana = maxMana > 0;
    if (mana_->isVisible() != showMana)
        mana_->setVisible(showMana);
    if (showMana)
        healAltSetText(*mana_, localizeText("Мана") + ": " + safeFormat("%i/%i", mana, maxMana));
    placeNearPointer(20, 60, 20);
    GUIFrame::clientUpdate(dt);
}
