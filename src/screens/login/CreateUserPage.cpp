#include "screens/login/CreateUserPage.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "gui/core/LayoutFill.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextEdit.h"
#include "network/ShardList.h"
#include "screens/login/LoginFrameBase.h"
#include "screens/login/LoginPageParts.h"
#include "screens/login/PageHelpers.h"

#include <unordered_map>

namespace Modules {
namespace Login {
namespace Page {
namespace CreateUser {

const std::string& characterGenderName(int32_t gender)
{
    static const std::unordered_map<int32_t, std::string> names = {{1, "мужской"}, {2, "женский"}};
    static const std::string none;
    auto it = names.find(gender);
    return it == names.end() ? none : it->second;
}

namespace {

GUIFramePtr createUserSummaryRow(int32_t width)
{
    auto row = createLayoutFrame(FrameLayout::Horizontal, 0, 6);
    row->setAutoHeight(true);
    row->setWidth(width);
    return row;
}

} // namespace

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) {}

Frame::~Frame() = default;

void Frame::updateWidgets()
{
    const float s = guiScale;
    removeAllWidgets(false);
    nickField_.reset();
    stretch_.reset();
    setLayout(FrameLayout::Vertical, int32_t(20 * s));
    setChildAlignment(0x14);
    const int32_t w = getInnerWidth();
    const char* large = "static/data/font/large.fnt";

    const std::string code = frameBase ? frameBase->getShardCode() : std::string();
    const auto& shards = Vesku::Shard::Default::instance().shards;
    auto shard = shards.find(code);
    auto serverRow = createUserSummaryRow(w);
    auto serverSpacer = createSpacerFrame();
    serverRow->addWidget(createPageLabel(localizeText("Текущий сервер") + ": ", large, "standart"), 0, 0.0f);
    serverRow->addWidget(
        createPageLabel(shard == shards.end() ? std::string() : shard->second.record["nick"].toString(), large,
                        "standart"),
        0, 0.0f);
    serverRow->addWidget(serverSpacer, 0, 0.0f);
    serverRow->addWidget(createYellowRowButton(localizeText("Изменить"), int32_t(200 * s),
                                               [this] {
                                                   if (frameBase)
                                                       frameBase->showShardsPage();
                                               }),
                         0, 0.0f);
    serverSpacer->setWidth(remainingWidthInParent(serverSpacer));

    const Kind kind = frameBase ? frameBase->getKind() : 0;
    const Gender gender = frameBase ? frameBase->getGender() : 0;
    auto choiceRow = createUserSummaryRow(w);
    auto choiceSpacer = createSpacerFrame();
    choiceRow->addWidget(createPageLabel(localizeText("Вы выбрали расу") + ": ", large, "standart"), 0, 0.0f);
    auto kindLabel = GUILabel::create(kindName(kind), large, 0, 0, false);
    kindLabel->setColor(kindColor(kind));
    choiceRow->addWidget(kindLabel, 0, 0.0f);
    choiceRow->addWidget(choiceSpacer, 0, 0.0f);
    choiceRow->addWidget(createPageLabel(localizeText("Пол персонажа") + ": ", large, "standart"), 0, 0.0f);
    const std::string& genderText = characterGenderName(gender);
    choiceRow->addWidget(createPageLabel(genderText.empty() ? genderText : localizeText(genderText), large, "standart"),
                         0, 0.0f);
    choiceSpacer->setWidth(remainingWidthInParent(choiceSpacer));

    GUIFramePtr nickRow;
    createNickRow(nickRow, nickField_, w, int32_t(520 * s));
    stretch_ = createSpacerFrame();
    ButtonsRow buttons;
    createBackButtonsRow(buttons, w, frameBase, RowButton{localizeText("Далее"), [this] { submit(); }, false});

    addWidget(buttons.row, 0, 0.0f);
    addWidget(createPageSeparator(w), 0, 0.0f);
    addWidget(stretch_, 0, 0.0f);
    addWidget(nickRow, 0, 0.0f);
    addWidget(createPageSeparator(w), 0, 0.0f);
    addWidget(choiceRow, 0, 0.0f);
    addWidget(createPageSeparator(w), 0, 0.0f);
    addWidget(serverRow, 0, 0.0f);
    stretch_->setHeight(remainingHeightInParent(stretch_));
}

void Frame::submit()
{
    if (!frameBase)
        return;
    frameBase->setNick(fieldText(nickField_));
    frameBase->actionCreateUser(frameBase->getNick(), frameBase->getKind(), frameBase->getGender(),
                                frameBase->getShardCode());
}

void Frame::fitToPageArea()
{
    PageBase::fitToPageArea();
    if (stretch_)
        stretch_->setHeight(remainingHeightInParent(stretch_));
}

} // namespace CreateUser
} // namespace Page
} // namespace Login
} // namespace Modules
