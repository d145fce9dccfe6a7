#include "features/chatusers/GUIChatUser.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/HtmlColor.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "data/ClanEmblem.h"
#include "data/Rank.h"
#include "data/Rank2.h"
#include "data/Settings.h"
#include "data/StaticTableRecords.h"
#include "data/Trend.h"
#include "data/World.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/text/TextStyle.h"
#include "gui/widgets/GUILazySprite.h"
#include "gui/widgets/GUISprite.h"
#include "player/UserVO.h"
#include "screens/main/WindowShell.h"

namespace chat_user_line {

constexpr uint8_t kDimmed = 60;
constexpr uint8_t kFull = 255;
constexpr float kDecorationOrderZ = 1.0f;
constexpr int32_t kDecorationOrder = 200;

// Every bit of the named punishment set in the mask (a mask or constant of 0
// never matches).
bool hasPunishment(int32_t mask, const char* name)
{
    const int32_t bits = World::instance().getEnumValue("punishmentType", name);
    return mask != 0 && bits != 0 && (mask & bits) == bits;
}

cocos2d::ccColor3B colourOf(uint32_t rgb)
{
    return cocos2d::ccColor3B{uint8_t((rgb >> 16) & 0xff), uint8_t((rgb >> 8) & 0xff), uint8_t(rgb & 0xff)};
}

// The player carries the flag when his chat colour is one of the flag-bearer
// colours of the settings.
bool carriesFlag(const BaseUser& user)
{
    const std::string& colour = user.chatColor();
    if (colour.empty())
        return false;
    for (const auto& entry : World::instance().getSettings().flagmanChatColors())
        if (entry.second == colour)
            return true;
    return false;
}

} // namespace chat_user_line

GUIChatUserPtr GUIChatUser::create(const BaseUser& user, int32_t mode, const std::string& font, int32_t width)
{
    auto line = std::make_shared<GUIChatUser>();
    line->init_construct();
    line->lineWidth_ = width;
    line->mode_ = (mode >= 0 && mode <= 3) ? UserLineMode(mode) : UserLineMode::Line;
    line->font_ = font;
    line->stretch_ = false;
    line->build(user, false);
    return line;
}

GUIChatUser::GUIChatUser()
{
    using WindowShell::scaled;
    stateTilesets_.push_back(createNineSliceTileset(1, "static/data/gui/tilesets/general/chat_users/chatUserItem_", 8));
    stateTilesets_.push_back(
        createNineSliceTileset(1, "static/data/gui/tilesets/general/chat_users/chatUserSelected_", 8));

    decorationFrame_ = GUIFrame::create();
    decorationFrame_->setAutoWidth(true);
    decorationFrame_->setAutoHeight(true);
    decorationFrame_->setLayout(FrameLayout::Horizontal, scaled(10));
    decorationFrame_->setChildAlignment(3);
    decorationFrame_->setPadding(scaled(10), 0, 0, 0);
    decorationFrame_->setVisible(false);
    addWidget(decorationFrame_, 100, chat_user_line::kDecorationOrderZ);

    contentFrame_ = GUIFrame::create();
    addWidget(contentFrame_, 10, chat_user_line::kDecorationOrderZ);
}

GUIChatUser::~GUIChatUser()
{
    clearActionTargets();
}

bool GUIChatUser::isListMode() const
{
    return mode_ == UserLineMode::ListItem || mode_ == UserLineMode::CompactListItem;
}

float GUIChatUser::iconScale() const
{
    const float base = (mode_ == UserLineMode::ListItem || mode_ == UserLineMode::Line) ? 2.0f : 1.2f;
    return base * getGuiScale();
}

void GUIChatUser::clearActionTargets()
{
    for (GUIWidget* part :
         {static_cast<GUIWidget*>(infoIcon_.get()), static_cast<GUIWidget*>(emblemIcon_.get()),
          static_cast<GUIWidget*>(mentorIcon_.get()), static_cast<GUIWidget*>(prisonIcon_.get()),
          static_cast<GUIWidget*>(povertyIcon_.get()), static_cast<GUIWidget*>(muteIcon_.get()),
          static_cast<GUIWidget*>(leaderIcon_.get()), static_cast<GUIWidget*>(bloodIcon_.get()),
          static_cast<GUIWidget*>(rankIcon_.get()), static_cast<GUIWidget*>(rank2Icon_.get()),
          static_cast<GUIWidget*>(roleIcon_.get()), static_cast<GUIWidget*>(clanWarFrame_.get()),
          static_cast<GUIWidget*>(attackFrame_.get()), static_cast<GUIWidget*>(flagFrame_.get())})
        if (part)
            part->setActionTarget(nullptr, 0);
}

std::shared_ptr<GUILazySprite> GUIChatUser::makeIcon(const std::string& path, bool scaled, bool takesTouch)
{
    auto icon = GUILazySprite::create(path, 0.0f);
    icon->init_construct();
    if (scaled)
        icon->setScale(iconScale());
    if (takesTouch) {
        icon->setActionTarget(this, 0);
        icon->addListener(Evt::SpriteImageSet, this);
    }
    return icon;
}

void GUIChatUser::build(const BaseUser& user, bool keepState)
{
    using WindowShell::scaled;
    World& world = World::instance();
    // 1. The kept values.
    const BaseUser& keptFrom = keepState ? user_ : user;
    const std::string chatColor = keptFrom.chatColor();
    const bool injured = keptFrom.injured();
    const int32_t punishmentMask = keptFrom.punishmentMask();
    const bool leader = keptFrom.leader();
    const int32_t trend = keptFrom.trend();
    const bool hidden = world.getUser().isInterfaceHiddenForBattleground();

    // 3. Reset.
    const bool hadInfoIcon = bool(infoIcon_);
    const int32_t previousState = itemState_;
    clearActionTargets();
    contentFrame_->removeAllWidgets(true);
    decorationFrame_->removeAllWidgets(true);
    itemState_ = -1;
    emblemIcon_.reset();
    mentorIcon_.reset();
    prisonIcon_.reset();
    povertyIcon_.reset();
    muteIcon_.reset();
    leaderIcon_.reset();
    bloodIcon_.reset();
    rankIcon_.reset();
    rank2Icon_.reset();
    roleIcon_.reset();
    infoIcon_.reset();
    levelLabel_.reset();
    nickFrame_.reset();
    infoFrame_.reset();
    classLabel_.reset();
    clanWarFrame_.reset();
    attackFrame_.reset();
    flagFrame_.reset();
    nickLabel_.reset();
    decorationFrame_->setVisible(false);

    // 4. The record.
    if (&user != &user_)
        user_ = user;
    user_.set<BaseUser::Field::chatColor>(chatColor);
    user_.set<BaseUser::Field::injured>(injured);
    user_.set<BaseUser::Field::punishmentMask>(punishmentMask);
    user_.set<BaseUser::Field::leader>(leader);
    user_.set<BaseUser::Field::trend>(trend);

    // 5. An empty record gives an empty line.
    const std::string nick = user_.nick();
    if (nick.empty())
        return;

    // 6. The bold member of the line font's family.
    TextStyle style;
    style.font = font_;
    style.resolveFont();
    style.bold = true;
    style.resolveFont();

    // 7. The nick's colour.
    cocos2d::ccColor3B colour;
    if (hidden) {
        colour = cocos2d::ccColor3B{0, 56, 0};
    } else if (font_ == "static/data/font/normal_gradient.fnt") {
        colour = getNamedColor("white");
    } else if (nick == world.getUser().nick) {
        colour = cocos2d::ccColor3B{0, 56, 0};
    } else if (!chatColor.empty()) {
        uint32_t rgb = 0;
        colour = chat_user_line::colourOf(parseColor(rgb, chatColor));
    } else if (user_.kind() == world.getEnumValue("kind", "sadar")) {
        colour = getNamedColor("sadar");
    } else if (user_.kind() == world.getEnumValue("kind", "valor")) {
        colour = getNamedColor("valor");
    } else {
        colour = getNamedColor("dark");
    }

    if (!hidden) {
        // 8. Clan emblem.
        const int32_t emblemId = user_.clan().emblemId();
        if (emblemId != 0) {
            const auto& emblems = world.getClanEmblems();
            const auto emblem = emblems.find(emblemId);
            if (emblem != emblems.end())
                emblemIcon_ = makeIcon(emblem->second.icon(), false, true);
        }
        // 9. Mentor icon.
        if (user_.mentor())
            mentorIcon_ = makeIcon(world.getSettings().mentorIcon(), false, true);
    }

    // 10. Nick.
    nickLabel_ = GUILabel::create(hidden ? localizeText("Морок") : nick, style.font, 0, 0, false);
    nickLabel_->setColor(colour);

    if (!hidden) {
        // 11. State icons.
        if (chat_user_line::hasPunishment(punishmentMask, "prison"))
            prisonIcon_ = makeIcon("static/data/gui/user_menu/prison.png", true, false);
        if (chat_user_line::hasPunishment(punishmentMask, "poverty"))
            povertyIcon_ = makeIcon("static/data/gui/user_menu/no_money.png", true, false);
        if (user_.gag().period() > 0)
            muteIcon_ = makeIcon("static/data/gui/user_menu/mute.png", true, false);
        if (leader)
            leaderIcon_ = makeIcon("static/data/gui/user_menu/leader.png", true, true);
        if (injured)
            bloodIcon_ = makeIcon("static/data/gui/user_menu/icon_blood.png", true, true);
        // 12. Rank icons.
        const auto& ranks2 = world.getRanks2();
        const auto rank2 = ranks2.find(user_.rank2());
        if (rank2 != ranks2.end())
            rank2Icon_ = makeIcon(rank2->second.bigIcon(), false, true);
        const auto& ranks = world.getRanks();
        const auto rank = ranks.find(user_.rank());
        if (rank != ranks.end() && user_.rank() >= 4)
            rankIcon_ = makeIcon(rank->second.bigIcon(), false, true);
        // 13. Level.
        if (user_.level() != 0) {
            levelLabel_ = GUILabel::create(safeFormat("%i", user_.level()), style.font, 0, 0, false);
            levelLabel_->setColor(colour);
        }
        // 14. Class.
        if (trend != 0) {
            std::string text;
            if (trend < 0) {
                text = localizeText("Нет класса");
            } else {
                const auto& trends = world.getTrends();
                const auto found = trends.find(trend);
                if (found != trends.end())
                    text = found->second.title();
            }
            classLabel_ = GUILabel::create(" (" + text + ")", style.font, 0, 0, false);
            classLabel_->setColor(colour);
        }
    }

    // 15. Online state.
    setOnline(user_.online());

    // 16. The nick part and the info part.
    nickFrame_ = GUIFrame::create();
    nickFrame_->setAutoWidth(true);
    nickFrame_->setAutoHeight(true);
    nickFrame_->setLayout(FrameLayout::Horizontal, scaled(6));
    nickFrame_->setChildAlignment(6);
    nickFrame_->setPadding(mode_ == UserLineMode::ListItem ? scaled(10) : 0, 0, 0, 0);
    for (const GUIWidgetPtr& part : {GUIWidgetPtr(emblemIcon_), GUIWidgetPtr(mentorIcon_), GUIWidgetPtr(nickLabel_)})
        if (part)
            nickFrame_->addWidget(part, 0, 0.0f);
    infoFrame_ = GUIFrame::create();
    infoFrame_->setAutoWidth(true);
    infoFrame_->setAutoHeight(true);
    infoFrame_->setLayout(FrameLayout::Horizontal, scaled(6));
    infoFrame_->setChildAlignment(3);
    infoFrame_->setPadding(0, 0, scaled(30), 0);
    const std::pair<GUIWidgetPtr, int32_t> infoParts[] = {
        {muteIcon_, 11}, {prisonIcon_, 10}, {povertyIcon_, 9}, {leaderIcon_, 8}, {bloodIcon_, 7},
        {rank2Icon_, 6}, {rankIcon_, 5},    {levelLabel_, 3},  {classLabel_, 2}};
    for (const auto& part : infoParts)
        if (part.first)
            infoFrame_->addWidget(part.first, part.second, 0.0f);
    nickFrame_->updateLayout();
    infoFrame_->updateLayout();

    // 17. The content frame.
    int32_t spacing = scaled(10);
    const bool fullWidth = mode_ == UserLineMode::ListItem || mode_ == UserLineMode::CompactListItem || stretch_;
    if (mode_ == UserLineMode::ListItem) {
        const auto& normal = stateTilesets_[0];
        contentFrame_->setAutoWidth(false);
        contentFrame_->setAutoHeight(false);
        contentFrame_->setSize(lineWidth_ - decorationFrame_->getWidth(), normal ? normal->getMinHeight() : 0);
    } else if (fullWidth) {
        contentFrame_->setAutoWidth(false);
        contentFrame_->setWidth(lineWidth_ - decorationFrame_->getWidth());
        contentFrame_->setAutoHeight(true);
    } else {
        contentFrame_->setAutoWidth(true);
        contentFrame_->setAutoHeight(true);
    }
    if (fullWidth)
        spacing = contentFrame_->getInnerWidth() - nickFrame_->getWidth() - infoFrame_->getWidth();
    contentFrame_->addWidget(nickFrame_, 0, 0.0f);
    contentFrame_->addWidget(infoFrame_, 0, 0.0f);
    contentFrame_->setLayout(FrameLayout::Horizontal, spacing);
    contentFrame_->setChildAlignment(3);

    // 18. What takes the click.
    if (mode_ == UserLineMode::CompactListItem)
        nickLabel_->setActionTarget(this, 0);
    else
        contentFrame_->setActionTarget(this, 0);

    // 19. The line itself.
    if (fullWidth) {
        setAutoWidth(false);
        setWidth(lineWidth_);
    } else {
        setAutoWidth(true);
    }
    setAutoHeight(true);
    setLayout(FrameLayout::Horizontal, 0);
    setChildAlignment(3);

    // 20. A selected list row stays selected.
    if (mode_ == UserLineMode::ListItem)
        setItemState(previousState == -1 ? 0 : previousState, previousState != -1);

    // 21. The info icon.
    if (hadInfoIcon || mode_ == UserLineMode::CompactListItem)
        setInfoIconVisible(true);
    else
        fitNickWidth();

    // 22. The capture-the-flag flag.
    if (isListMode() && world.getUser().isAncientCapitalPhase() && chat_user_line::carriesFlag(user_)) {
        const bool sadar = user_.kind() == world.getEnumValue("kind", "sadar");
        flagFrame_ = makeMarkerFrame(std::string("static/data/gui/icons/captureTheFlag/") +
                                     (sadar ? "blue" : "red") + "FlagNormal.png");
        flagFrame_->setActionTarget(nullptr, 0);
        decorationFrame_->addWidget(flagFrame_, chat_user_line::kDecorationOrder, chat_user_line::kDecorationOrderZ);
        updateDecorationVisibility();
        fitContentToDecorations();
        fitNickWidth();
    }

    // 23. The decorations recorded before.
    if (!clanWarKey_.empty()) {
        const std::string key = clanWarKey_;
        setClanWarMarker(key);
    }
    if (!roleIconPath_.empty()) {
        const std::string path = roleIconPath_;
        setRoleIcon(path);
    }
    if (attackMarked_)
        setAttackMarker();
    updateLayout();
}

void GUIChatUser::setOnline(bool online)
{
    user_.set<BaseUser::Field::online>(online);
    const bool dim =
        !online && isListMode() && !World::instance().getUser().isInterfaceHiddenForBattleground();
    const uint8_t opacity = dim ? chat_user_line::kDimmed : chat_user_line::kFull;
    for (GUIWidget* part :
         {static_cast<GUIWidget*>(emblemIcon_.get()), static_cast<GUIWidget*>(mentorIcon_.get()),
          static_cast<GUIWidget*>(nickLabel_.get()), static_cast<GUIWidget*>(leaderIcon_.get()),
          static_cast<GUIWidget*>(bloodIcon_.get()), static_cast<GUIWidget*>(rankIcon_.get()),
          static_cast<GUIWidget*>(rank2Icon_.get()), static_cast<GUIWidget*>(levelLabel_.get()),
          static_cast<GUIWidget*>(classLabel_.get()), static_cast<GUIWidget*>(roleIcon_.get())})
        if (part)
            part->setOpacity(opacity);
}

void GUIChatUser::setItemState(int32_t index, bool force)
{
    if (index == itemState_ && !force)
        return;
    itemState_ = index;
    if (mode_ != UserLineMode::ListItem)
        return;
    detachAllNodes();
    if (index >= 0 && size_t(index) < stateTilesets_.size() && stateTilesets_[size_t(index)])
        attachNode(stateTilesets_[size_t(index)]);
}

void GUIChatUser::setInfoIconVisible(bool show)
{
    if (show) {
        if (infoIcon_)
            return;
        infoIcon_ = GUISpriteButton::create("static/data/gui/icons/info.png");
        infoIcon_->init_construct();
        infoIcon_->setScale(iconScale());
        infoIcon_->setActionTarget(this, 0);
        infoIcon_->setCursorId(1);
        if (infoFrame_)
            infoFrame_->addWidget(infoIcon_, 4, 0.0f);
    } else {
        if (!infoIcon_)
            return;
        if (infoFrame_)
            infoFrame_->removeWidget(infoIcon_, true);
        infoIcon_->setActionTarget(nullptr, 0);
        infoIcon_.reset();
    }
    fitNickWidth();
}

GUIFramePtr GUIChatUser::makeMarkerFrame(const std::string& image)
{
    using WindowShell::scaled;
    auto frame = GUIFrame::create();
    frame->setAutoWidth(true);
    frame->setAutoHeight(true);
    frame->setLayout(FrameLayout::Horizontal, 0);
    frame->setChildAlignment(3);
    frame->setPadding(scaled(10), 0, 0, 0);
    frame->setActionTarget(this, 0);
    auto sprite = GUISprite::create(image);
    sprite->setScale(iconScale());
    frame->addWidget(sprite, 0, 0.0f);
    return frame;
}

void GUIChatUser::updateDecorationVisibility()
{
    decorationFrame_->updateLayout();
    decorationFrame_->setVisible(decorationFrame_->getChildCount() > 0);
}

void GUIChatUser::fitContentToDecorations()
{
    contentFrame_->setWidth(getWidth() - decorationFrame_->getWidth());
}

void GUIChatUser::setClanWarMarker(const std::string& key)
{
    if (!isListMode() || clanWarFrame_)
        return;
    clanWarKey_ = key;
    clanWarFrame_ = makeMarkerFrame("static/data/gui/user_menu/user_fight.png");
    decorationFrame_->addWidget(clanWarFrame_, chat_user_line::kDecorationOrder, chat_user_line::kDecorationOrderZ);
    updateDecorationVisibility();
    fitContentToDecorations();
    fitNickWidth();
}

void GUIChatUser::setAttackMarker()
{
    if (!isListMode() || attackFrame_)
        return;
    attackMarked_ = true;
    attackFrame_ = makeMarkerFrame("static/data/gui/user_menu/user_fight.png");
    decorationFrame_->addWidget(attackFrame_, chat_user_line::kDecorationOrder, chat_user_line::kDecorationOrderZ);
    updateDecorationVisibility();
    fitContentToDecorations();
    fitNickWidth();
}

void GUIChatUser::removeClanWarMarker()
{
    if (!isListMode() || !clanWarFrame_)
        return;
    clanWarKey_.clear();
    clanWarFrame_->setActionTarget(nullptr, 0);
    decorationFrame_->removeWidget(clanWarFrame_, true);
    clanWarFrame_.reset();
    updateDecorationVisibility();
    fitContentToDecorations();
    fitNickWidth();
}

void GUIChatUser::removeAttackMarker()
{
    if (!isListMode() || !attackFrame_)
        return;
    attackMarked_ = false;
    attackFrame_->setActionTarget(nullptr, 0);
    decorationFrame_->removeWidget(attackFrame_, true);
    attackFrame_.reset();
    updateDecorationVisibility();
    fitContentToDecorations();
    fitNickWidth();
}

void GUIChatUser::setRoleIcon(const std::string& path)
{
    if (roleIcon_)
        return;
    roleIconPath_ = path;
    roleIcon_ = makeIcon(path, false, true);
    if (!user_.online() && isListMode())
        roleIcon_->setOpacity(chat_user_line::kDimmed);
    decorationFrame_->addWidget(roleIcon_, chat_user_line::kDecorationOrder, chat_user_line::kDecorationOrderZ);
    updateDecorationVisibility();
    fitContentToDecorations();
    fitNickWidth();
}

void GUIChatUser::fitNickWidth()
{
    if (!isListMode() || !nickLabel_ || !contentFrame_ || !nickFrame_ || !infoFrame_)
        return;
    const int32_t gap = 30;
    infoFrame_->updateLayout();
    const int32_t emblemPart = emblemIcon_ ? emblemIcon_->getWidth() + nickFrame_->getSpacing() : 0;
    const int32_t mentorPart = mentorIcon_ ? mentorIcon_->getWidth() + nickFrame_->getSpacing() : 0;
    const int32_t available = contentFrame_->getInnerWidth() -
                              (emblemPart + gap + mentorPart + infoFrame_->getWidth() + nickFrame_->getPaddingLeft() +
                               nickFrame_->getPaddingRight());
    nickLabel_->setTextWithLayout(nickLabel_->getText(), std::max(available, 0), 0, true);
    contentFrame_->setLayout(FrameLayout::Horizontal, gap);
}

void GUIChatUser::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::SpriteImageSet) {
        if (roleIcon_ && sender == roleIcon_.get())
            fitContentToDecorations();
        if (maxWidth_ != 0 && nickLabel_ && (mode_ == UserLineMode::Line || mode_ == UserLineMode::SmallLine) &&
            maxWidth_ < getWidth())
            nickLabel_->setTextWithLayout(nickLabel_->getText(), nickLabel_->getWidth() + (maxWidth_ - getWidth()), 0,
                                          true);
        fitNickWidth();
    }
    GUIFrame::onEvent(code, sender, params);
}

std::shared_ptr<GUILazySprite> GUIChatUser::getIcon(const std::string& part) const
{
    if (part == "emblem")
        return emblemIcon_;
    if (part == "mentor")
        return mentorIcon_;
    if (part == "prison")
        return prisonIcon_;
    if (part == "poverty")
        return povertyIcon_;
    if (part == "mute")
        return muteIcon_;
    if (part == "leader")
        return leaderIcon_;
    if (part == "blood")
        return bloodIcon_;
    if (part == "rank")
        return rankIcon_;
    if (part == "rank2")
        return rank2Icon_;
    if (part == "role")
        return roleIcon_;
    return nullptr;
}

void buildUserLine(GUIChatUser& line, const BaseUser& user, bool keepState)
{
    line.build(user, keepState);
}
