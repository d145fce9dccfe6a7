#include "screens/login/ShardItemOrUserItemsFrame.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/core/LayoutFill.h"
#include "gui/core/Tileset.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"
#include "network/LoginEvents.h"
#include "network/ShardList.h"
#include "gui/widgets/GUILazySprite.h"
#include "screens/login/UsersItemFrame.h"

#include <algorithm>

namespace Modules {
namespace Login {
namespace Page {
namespace Users {

namespace {

GUIFramePtr shardBlockRow(int32_t layout, int32_t spacing, int32_t alignment)
{
    auto frame = GUIFrame::create();
    frame->init_construct();
    frame->setLayout(layout, spacing);
    frame->setChildAlignment(alignment);
    return frame;
}

std::shared_ptr<GUILabel> shardBlockLabel(const std::string& text, const char* font, const char* colour)
{
    auto label = GUILabel::create(text, font, 0, 0, false);
    label->setColor(getNamedColor(colour));
    return label;
}

} // namespace

GUIFramePtr shardFlagsFrame(const Vesku::Shard::Description& shard)
{
    auto row = shardBlockRow(FrameLayout::Horizontal, int32_t(6 * guiScale), 4 | 0x10);
    row->setAutoWidth(true);
    row->setAutoHeight(true);
    static const std::pair<const char*, int32_t> kLanguages[] = {{"ru", 1}, {"en", 2}, {"de", 4}, {"ko", 8}, {"ja", 16}};
    for (const auto& language : kLanguages)
        if (shard.langs() & language.second)
            row->addWidget(GUILazySprite::create(std::string("static/data/gui/flags/flag_") + language.first + ".png", 0.0f),
                           0, 0.0f);
    return row;
}

ShardItemOrUserItemsFrame::ShardItemOrUserItemsFrame(std::weak_ptr<GUIListPanel> listPanel, UserSelector* owner)
    : listPanel_(std::move(listPanel)), owner_(owner)
{
}

ShardItemOrUserItemsFrame::~ShardItemOrUserItemsFrame() = default;

void ShardItemOrUserItemsFrame::createShardFrame(int32_t width, const std::string& nick, const std::string& code,
                                                 const std::vector<Vesku::Login::User>& users, bool readOnly)
{
    const float s = guiScale;
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(4 | 0x10);
    setAutoHeight(true);
    setWidth(width);

    // The header: shard name at the left, count and flags at the right.
    auto header = Gui::Button::ClickableTilesetButton::create(
        nullptr, "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h44_",
        std::string("static/data/gui/tilesets/general/buttons/btn_green_green_pressed_h44_"), {255, 255, 255}, {},
        std::nullopt, nullptr);
    header->removeAllWidgets(false);
    header->setLayout(FrameLayout::Horizontal, 0);
    header->setChildAlignment(4 | 2);
    header->setAutoWidth(false);
    header->setAutoHeight(false);
    header->setPadding(int32_t(40 * s), 0, int32_t(40 * s), 0);
    header->setWidth(getInnerWidth());
    std::weak_ptr<GUIWidget> weakSelf = selfPtr();
    header->setCallback([this, weakSelf] {
        auto self = weakSelf.lock();
        auto list = listPanel_.lock();
        if (self && list && list->getContent())
            list->getContent()->selectChild(self);
    });

    auto spacerA = GUIFrame::create();
    spacerA->init_construct();
    auto countGroup = shardBlockRow(FrameLayout::Horizontal, int32_t(10 * s), 4 | 2);
    countGroup->setAutoWidth(true);
    countGroup->setAutoHeight(true);
    auto countLine = shardBlockRow(FrameLayout::Horizontal, 0, 4 | 2);
    countLine->setAutoWidth(true);
    countLine->setAutoHeight(true);
    countLine->addWidget(
        shardBlockLabel(localizeText("персонажей") + ": ", "static/data/font/normal.fnt", "standart"), 0, 0.0f);
    auto badge = shardBlockRow(FrameLayout::Vertical, 0, 1 | 2);
    badge->setPadding(int32_t(-4 * s), 0, 0, int32_t(-4 * s));
    auto badgeBack = GUISprite::create("static/data/gui/login/user_number_back.png");
    badgeBack->setIgnoredByLayout(true);
    badge->setSize(badgeBack->getWidth(), badgeBack->getHeight());
    badgeBack->setPosition(0, 0, 4 | 0x20);
    badge->addWidget(badgeBack, 0, 0.0f);
    badge->addWidget(
        shardBlockLabel(std::to_string(users.size()), "static/data/font/normal_bold.fnt", "lightYellow"), 0, 0.0f);
    countLine->addWidget(badge, 0, 0.0f);
    auto spacerB = GUIFrame::create();
    spacerB->init_construct();
    countGroup->addWidget(countLine, 0, 0.0f);
    countGroup->addWidget(spacerB, 0, 0.0f);
    const auto& shards = Vesku::Shard::Default::instance().shards;
    auto shard = shards.find(code);
    if (shard != shards.end())
        countGroup->addWidget(shardFlagsFrame(shard->second), 0, 0.0f);

    auto shardName = shardBlockLabel(localizeText("Сервер") + " " + nick, "static/data/font/large.fnt", "standart");
    header->addWidget(shardName, 0, 0.0f);
    header->addWidget(spacerA, 0, 0.0f);
    header->addWidget(countGroup, 0, 0.0f);
    shardName->fitToWidth(std::max(1, remainingWidthInParent(shardName)));

    std::weak_ptr<GUIFrame> weakGroup = countGroup, weakA = spacerA, weakB = spacerB;
    std::weak_ptr<GUILabel> weakName = shardName;
    getColumnWidth_ = [weakGroup] {
        auto group = weakGroup.lock();
        return group ? group->getWidth() : 0;
    };
    setColumnWidth_ = [weakGroup, weakA, weakB, weakName](int32_t w) {
        auto group = weakGroup.lock();
        if (!group)
            return;
        group->setAutoWidth(false);
        group->setWidth(w);
        if (auto b = weakB.lock())
            b->setWidth(remainingWidthInParent(b));
        auto a = weakA.lock();
        if (auto name = weakName.lock(); name && a) {
            a->setWidth(0);
            name->fitToWidth(0);
            name->fitToWidth(std::max(1, remainingWidthInParent(name)));
        }
        if (a)
            a->setWidth(remainingWidthInParent(a));
    };

    // The expanded part: the title line above one row per character.
    expanded_ = shardBlockRow(FrameLayout::Vertical, int32_t(16 * s), 4 | 0x10);
    expanded_->setAutoHeight(true);
    expanded_->setWidth(getInnerWidth());
    auto titleLine = shardBlockRow(FrameLayout::Vertical, 0, 1 | 2);
    titleLine->setAutoHeight(true);
    titleLine->setWidth(expanded_->getInnerWidth());
    auto titleLabel = shardBlockLabel(safeFormat(localizeText("Ваши персонажи на сервере %s:"), nick),
                                      "static/data/font/large.fnt", "standart");
    titleLine->addWidget(titleLabel, 0, 0.0f);
    titleLabel->fitToWidth(std::max(1, titleLine->getInnerWidth()));
    for (auto it = users.rbegin(); it != users.rend(); ++it) {
        auto row = std::make_shared<ItemFrame>(owner_, *it, expanded_->getInnerWidth());
        row->init_construct();
        if (readOnly)
            row->setTouchEnabled(false);
        expanded_->addWidget(row, 0, 0.0f);
    }
    expanded_->addWidget(titleLine, 0, 0.0f);

    header_ = header;
    addWidget(header_, 0, 0.0f);
    addWidget(expanded_, 0, 0.0f);
    if (readOnly)
        showUsers(true);
    else
        setSelected(false);
}

void ShardItemOrUserItemsFrame::setSelected(bool selected)
{
    GUIFrame::setSelected(selected);
    showUsers(isSelected());
    if (!isSelected()) {
        if (expanded_)
            expanded_->selectChild(nullptr);
        if (owner_)
            owner_->selectUser(nullptr);
    }
}

void ShardItemOrUserItemsFrame::showUsers(bool expanded)
{
    if (header_)
        header_->setVisible(!expanded);
    if (expanded_)
        expanded_->setVisible(expanded);
}

} // namespace Users
} // namespace Page
} // namespace Login
} // namespace Modules
