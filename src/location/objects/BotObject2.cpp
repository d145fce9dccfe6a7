#include "location/objects/BotObject2.h"

#include "core/Model.h"
#include "core/SafeFormat.h"
#include "data/AreaBotInfo.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "engine/CCData.h"
#include "features/notifications/ActionPointer.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"
#include "location/AreaMap.h"
#include "location/GUIMainArea.h"
#include "location/GUIMainAreaFrame.h"
#include "location/objects/MapRandom.h"
#include "media/VideoSprite.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "resources/ResourceManager.h"
#include "resources/StringUtils.h"
#include "screens/main/MainGUI.h"
#include "swf/TAnimationsManager.h"
#include "swf/TSWFAnimation.h"
#include "swf/TSWFDefinition.h"
#include "swf/TSWFPlayer.h"
#include "swf/display/sprite_instance.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr uint32_t kBotBlendSrcAlpha = 0x0302;
constexpr uint32_t kBotBlendOne = 1;
const char* const kBotPveIcon = "static/data/gui/icons/area_fights/pveIcon.png";

// The location shown by the main location screen's map; 0 without one.
int32_t botShownLocation(GUIFrame* owner)
{
    const auto& gui = World::instance().getMainGui();
    if (gui && gui->getMainAreaFrame() && gui->getMainAreaFrame()->getArea()) {
        if (const auto& map = gui->getMainAreaFrame()->getArea()->getAreaMap())
            return map->locationId;
    }
    if (auto* map = dynamic_cast<AreaMap*>(owner))
        return map->locationId;
    return 0;
}

} // namespace

BotObject2::BotObject2(GUIFrame* ownerFrame) : MapObject(KindBot, ownerFrame)
{
    selector = GUISprite::create("static/data/gui/location/botSelector.png");
    selector->setScale(1.0f);
    selector->setVisible(false);
    addChild(selector, -1.0f);
    levelLabel = GUILabel::create("", "static/data/font/area.fnt");
    levelLabel->setVisible(false);
    levelLabel->setTextScale(0.65f);
    addChild(levelLabel, 1.0f);
    fightIcon = GUISprite::create("");
    fightIcon->setScale(1.0f);
    addChild(fightIcon, 2.0f);
    if (!viewContainer) {
        viewContainer = cocos2d::CCNode::create();
        viewContainer->setPosition(cocos2d::CCPoint(0.0f, 0.0f));
        addChild(viewContainer, 1.0f);
    }
}

BotObject2::~BotObject2() = default;

const BotTpl* BotObject2::botTemplate() const
{
    const auto& templates = World::instance().getBotTpls();
    const auto found = templates.find(botTplId);
    return found == templates.end() ? nullptr : &found->second;
}

bool BotObject2::initWithBotInfo(const AreaBotInfo& info)
{
    npc = 0;
    hideHP = 0;
    linkId = 0;
    botId = info.getId();
    fightId = info.getFightId();
    npc = info.getNpc();
    scale = 1.0f;
    mirror = 1.0f;
    World& world = World::instance();
    const auto& areaBots = world.getAreaBots();
    const auto record = areaBots.find(info.getAreaBotId());
    if (record == areaBots.end())
        return false;
    areaId = record->second.areaId();
    stationary = false;
    const auto& areas = world.getAreas();
    const auto area = areas.find(areaId);
    if (area != areas.end())
        zones = area->second.zones();
    const std::string& clientData = record->second.clientData();
    if (!clientData.empty()) {
        const std::string freeze = clientDataValue(clientData, "freezeDirection:", true);
        if (!freeze.empty()) {
            stationary = true;
            if (freeze == "TOP")
                sector = 5;
            else if (freeze == "LEFT")
                sector = 4;
            else if (freeze == "RIGHT")
                sector = 6;
            else if (freeze == "BOTTOM")
                sector = 7;
        }
    }
    zone = record->second.zone();
    botTplId = record->second.botTplId();
    applyBotTemplate();
    return true;
}

bool BotObject2::initWithLink(int32_t id, const std::string& clientData)
{
    scale = 1.0f;
    mirror = 1.0f;
    npc = 0;
    hideHP = 0;
    botId = 0;
    fightId.clear();
    areaId = botShownLocation(owner);
    World& world = World::instance();
    if (world.getAreaLinks().find(id) == world.getAreaLinks().end())
        return false;
    const std::string src = clientDataValue(clientData, "src:", true);
    MapObject::initWithLink(id, clientData);
    if (src.empty())
        return false;
    botTplId = std::atoi(src.c_str());
    if (sub == 0) {
        const auto& areas = world.getAreas();
        const auto area = areas.find(areaId);
        if (area != areas.end())
            zones = area->second.zones();
    } else {
        const auto& subAreas = world.getSubareas();
        const auto found = subAreas.find(sub);
        if (found != subAreas.end())
            zones = found->second.zones();
    }
    const std::string minTime = clientDataValue(clientData, "minRespawnTime", true);
    if (!minTime.empty())
        minRespawnTime = std::atof(minTime.c_str());
    const std::string maxTime = clientDataValue(clientData, "maxRespawnTime", true);
    if (!maxTime.empty())
        maxRespawnTime = std::atof(maxTime.c_str());
    zone = clientDataValue(clientData, "zone:", true);
    const std::string status = clientDataValue(clientData, "status:", true);
    const std::string npcValue = clientDataValue(clientData, "npc:", true);
    if (!npcValue.empty())
        npc = std::atoi(npcValue.c_str());
    if (zone.empty()) {
        stationary = true;
        npc = 1;
        cocos2d::CCPoint position = getPosition();
        const std::string x = clientDataValue(clientData, "x:", true);
        if (!x.empty())
            position.x = float(std::atof(x.c_str()));
        const std::string y = clientDataValue(clientData, "y:", true);
        if (!y.empty())
            position.y = -float(std::atof(y.c_str()));
        setPosition(position);
        const double scaleValue = std::atof(clientDataValue(clientData, "scale:", true).c_str());
        if (scaleValue != 0.0)
            scale = float(scaleValue);
        if (std::atoi(clientDataValue(clientData, "mirror:", true).c_str()) < 0)
            mirror = -mirror;
        const std::string sectorName = clientDataValue(clientData, "sector:", true);
        if (sectorName == "tl")
            sector = 5;
        else if (sectorName == "tr")
            sector = 4;
        else if (sectorName == "br")
            sector = 6;
        else if (sectorName == "bl")
            sector = 7;
    } else {
        stationary = false;
    }
    setActionIcon(status);
    applyBotTemplate();
    const std::string levelValue = clientDataValue(clientData, "level:", true);
    if (!levelValue.empty())
        setLevel(std::atoi(levelValue.c_str()));
    const std::string hide = clientDataValue(clientData, "hideHP:", true);
    if (!hide.empty())
        hideHP = std::atoi(hide.c_str());
    return true;
}

void BotObject2::applyGhostBlending()
{
    if (!ghost || !mainPlayer)
        return;
    mainPlayer->blendEnabled = true;
    mainPlayer->blendSource = kBotBlendSrcAlpha;
    mainPlayer->blendDestination = kBotBlendOne;
    mainPlayer->colorEnabled = false;
}

void BotObject2::applyBotTemplate()
{
    const BotTpl* tpl = botTemplate();
    if (!tpl)
        return;
    if (tpl->hideLevel()) {
        level = 0;
        levelLabel->setVisible(false);
        updateLevelColor();
    } else {
        setLevel(tpl->level());
    }
    if (tpl->areaSwfStyle() == "elite")
        setRing("static/data/gui/location/eliteRing.png");
    else if (tpl->areaSwfStyle() == "boss")
        setRing("static/data/gui/location/bossRing.png");
    ghost = tpl->ghost();
    applyGhostBlending();
    animSpeed = tpl->animSpeed() ? *tpl->animSpeed() : 1.0;
    const double speed = tpl->speed() == 0.0 ? 1.0 : tpl->speed();
    stepTime = float(2.0 / speed);
    raiseHideCount();
    std::string title = tpl->title();
    const auto& links = World::instance().getAreaLinks();
    const auto link = links.find(linkId);
    if (linkId != 0 && link != links.end())
        title = link->second.getTitle();
    if (level != 0)
        title = safeFormat("%s [%ld]", title.c_str(), long(tpl->level()));
    setTooltipText(title);
    if (ring)
        ring->setScale(scale * perspective);
}

void BotObject2::setLevel(int32_t value)
{
    level = value;
    if (level != 0) {
        levelLabel->setText(safeFormat("%i", level));
        levelLabel->setVisible(true);
    } else {
        levelLabel->setVisible(false);
    }
    updateLevelColor();
}

void BotObject2::updateLevelColor()
{
    const int32_t d = level - World::instance().getUser().getLevel();
    cocos2d::ccColor3B colour{0xc9, 0xc9, 0xc9};
    if (d == 0)
        colour = {0xa1, 0xd3, 0x1a};
    else if (d == 1)
        colour = {0xff, 0xd8, 0x01};
    else if (d == 2)
        colour = {0xff, 0x7e, 0x00};
    else if (d >= 3)
        colour = {0xff, 0x00, 0x00};
    levelLabel->setColor(colour);
}

void BotObject2::setFightId(const std::string& text)
{
    fightId = text;
    if (!fightId.empty()) {
        fightIcon->setImage(kBotPveIcon, true);
        if (viewContainer) {
            setDirection(6);
            if (!stationary && zoneGrid.ready) {
                placeOnStep(stepTime > 0.0f ? std::min(1.0f, stepElapsed / stepTime) : 1.0f);
                layoutActionIcon();
            }
        }
    } else {
        fightIcon->setImage("", true);
    }
    fightIcon->setPosition(0, 0, 0x1 | 0x20);
}

cocos2d::CCPoint BotObject2::gridPoint(float t) const
{
    const float columns = float(std::max(1, zoneGrid.columns));
    const float rows = float(std::max(1, zoneGrid.rows));
    const float cw = zoneGrid.size[0] / columns;
    const float ch = zoneGrid.size[1] / rows;
    const float fromX = float(cell[0]) * cw + cw / 2.0f;
    const float toX = float(targetCell[0]) * cw + cw / 2.0f;
    const float fromY = float(cell[1]) * ch + ch / 2.0f;
    const float toY = float(targetCell[1]) * ch + ch / 2.0f;
    const float lx = fromX + (toX - fromX) * t - zoneGrid.size[0] / 2.0f;
    const float ly = fromY + (toY - fromY) * t - zoneGrid.size[1] / 2.0f;
    const float a = zoneGrid.angle * 0.017453292f;
    const float rx = zoneGrid.scale[0] * (lx * std::cos(a) - ly * std::sin(a));
    const float ry = zoneGrid.scale[1] * (lx * std::sin(a) + ly * std::cos(a));
    return cocos2d::CCPoint(rx + zoneGrid.origin[0], ry - zoneGrid.origin[1]);
}

void BotObject2::placeOnStep(float t) { setPosition(gridPoint(t)); }

void BotObject2::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::BotInstantKill) {
        const int32_t spellBot = getAnyValue<int32_t>(params, "botId", 0);
        const int32_t spellArea = getAnyValue<int32_t>(params, "areaId", 0);
        const int32_t spell = getAnyValue<int32_t>(params, "spellItemTplId", 0);
        if (spellBot != botId || spellArea != areaId || spell == 0)
            return;
        playEffect(spell);
        if (effectVideo) {
            effectVideo->setElapsed(0.0f);
            effectVideo->showFrame(1);
            effectVideo->state = 1;
            effectVideo->onComplete = [this] { afterInteraction(); };
        }
        return;
    }
    if (code == Evt::ResourceLoaded) {
        takeFetchedMovie(params, swfUrl, swfDefinition);
        return;
    }
    MapObject::onEvent(code, sender, params);
}

void BotObject2::activate()
{
    if (!viewReleased)
        return;
    const BotTpl* tpl = botTemplate();
    if (tpl && !mainPlayer && !selectorPlayer) {
        raiseHideCount();
        swfUrl = tpl->areaSwfMobile() ? *tpl->areaSwfMobile() : tpl->areaSwf();
        fetchMovie(swfUrl, swfDefinition);
        if (isMovieLoaded(swfDefinition))
            buildView();
    }
    applyVisibility();
    Model::instance()->addListener(Evt::BotInstantKill, this);
    lowerHideCount();
}

void BotObject2::buildView()
{
    viewReleased = false;
    lowerHideCount();
    if (!isMovieLoaded(swfDefinition))
        return;
    swfDefinition->prepare();
    if (!selectorPlayer) {
        selectorPlayer = TSWFPlayer::create(swfDefinition, "Bot", "selector", "");
        if (selectorPlayer) {
            selectorPlayer->setPosition(cocos2d::CCPoint(0.0f, 0.0f));
            selectorPlayer->play("", false, false);
            selectorPlayer->setVisible(false);
            viewContainer->addChild(selectorPlayer, 0.0f);
            const auto& animation = selectorPlayer->getAnimation();
            hitNode = cocos2d::CCNode::create();
            hitNode->setAnchorPoint(cocos2d::CCPoint(0.0f, 1.0f));
            hitNode->setPosition(cocos2d::CCPoint(animation->offset[0], -animation->offset[1]));
            hitNode->setContentSize(cocos2d::CCSize(animation->size[0], animation->size[1]));
            if (animation->size[0] * std::fabs(viewContainer->getScaleX()) < 80.0f &&
                animation->size[1] * std::fabs(viewContainer->getScaleY()) < 80.0f)
                smallPicture = true;
            viewContainer->addChild(hitNode, 0.0f);
        }
    }
    if (!mainPlayer) {
        mainPlayer = TSWFPlayer::create(swfDefinition, "Bot", "idledown", "");
        if (mainPlayer) {
            // The renderer's quad mode stays off: in it the host draws
            // nothing of the generated bot movies' bitmap fills.
            mainPlayer->setAnchorPoint(cocos2d::CCPoint(0.0f, 0.0f));
            mainPlayer->setPosition(cocos2d::CCPoint(0.0f, 0.0f));
            if (mainPlayer->play("", true, true))
                mainPlayer->setVisible(true);
            swfUrl.clear();
            stepElapsed = stepTime;
            viewContainer->addChild(mainPlayer, 0.0f);
            setFightId(fightId);
            applyGhostBlending();
        }
    }
    updateTint();
}

void BotObject2::update(float dt)
{
    countdownTimerUpdate(respawnCountdown);
    if (swfDefinition && !mainPlayer && !swfUrl.empty() && isMovieLoaded(swfDefinition)) {
        swfDefinition->prepare();
        buildView();
    }
    if (viewContainer && mainPlayer && selectorPlayer) {
        if (stationary && direction == -1) {
            setDirection(sector);
        } else if (fightId.empty() && zoneGrid.ready) {
            if (stepElapsed < stepTime) {
                placeOnStep(stepTime > 0.0f ? stepElapsed / stepTime : 1.0f);
                layoutActionIcon();
                stepElapsed += dt;
            } else {
                walkStep();
            }
        }
    }
    if (mainPlayer)
        mainPlayer->setTimeScale(float(animSpeed));
    MapObject::update(dt);
}

void BotObject2::walkStep()
{
    cell[0] = targetCell[0];
    cell[1] = targetCell[1];
    if (direction >= 0 && direction <= 3 && MapRandom::next() % 10 == 0) {
        targetCell[0] = cell[0];
        targetCell[1] = cell[1];
        setDirection(direction + 4);
    } else {
        static const int32_t steps[4][2] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};
        int32_t candidates[4];
        int32_t count = 0;
        const int32_t columns = zoneGrid.columns;
        const int32_t rows = zoneGrid.rows;
        for (int32_t code = 0; code < 4; ++code) {
            const int32_t c = cell[0] + steps[code][0];
            const int32_t r = cell[1] + steps[code][1];
            if (c < 0 || r < 0 || c >= columns || r >= rows)
                continue;
            const size_t index = size_t(r) * size_t(columns) + size_t(c);
            // Cells past the end of the mask are not walkable.
            if (index < zoneGrid.mask.size() && zoneGrid.mask[index] != 0)
                candidates[count++] = code;
        }
        if (count == 0) {
            setDirection(6);
        } else {
            const int32_t code = candidates[MapRandom::next() % count];
            setDirection(code);
            targetCell[0] = cell[0] + steps[code][0];
            targetCell[1] = cell[1] + steps[code][1];
        }
    }
    stepElapsed = 0.0f;
    placeOnStep(0.0f);
    layoutActionIcon();
}

bool BotObject2::showDirectionSymbol(const std::string& name)
{
    if (!mainPlayer || !mainPlayer->getAnimation())
        return false;
    const auto& animation = mainPlayer->getAnimation();
    // The class symbol is placed afresh from its start, then the child shown.
    if (!animation->placeClassSymbol(mainPlayer->getClassName(), true, true) || !animation->symbolInstance ||
        !animation->showChildSymbol(animation->symbolInstance.get(), name, true))
        return false;
    animSize[0] = animation->size[0];
    animSize[1] = animation->size[1];
    selector->setPosition(0, -6, 0x1 | 0x2);
    if (ring)
        ring->setPosition(0, -6, 0x1 | 0x2);
    fightIcon->setPosition(0, 0, 0x1 | 0x20);
    levelLabel->setPosition(0, -10, 0x1 | 0x10);
    layoutActionIcon();
    viewContainer->setPosition(cocos2d::CCPoint(0.0f, 0.0f));
    return true;
}

void BotObject2::setDirection(int32_t code)
{
    playerToFirstFrame(mainPlayer);
    direction = -1;
    static const char* const symbols[8] = {"moveup", "moveup", "movedown", "movedown",
                                           "idleup", "idleup", "idledown", "idledown"};
    if (code >= 0 && code <= 7 && showDirectionSymbol(symbols[code])) {
        mainPlayer->play("", true, false);
        direction = code;
    }
    if (viewContainer && direction >= 0 && direction <= 7) {
        const float s = scale * perspective;
        const float x = s * mirror;
        viewContainer->setScaleX(direction % 2 == 0 ? x : -x);
        viewContainer->setScaleY(s);
        if (ring)
            ring->setScale(s);
        selector->setScale(s);
    }
    if (direction != 0)
        applyVisibility();
}

void BotObject2::layoutActionIcon()
{
    if (!targetIcon.empty()) {
        const cocos2d::CCPoint& p = getPosition();
        placeActionPointer(p.x + targetIconOffset[0],
                           std::fabs(scale * perspective) * animSize[1] + p.y - 10.0f + targetIconOffset[1]);
    } else if (!actionIcon.empty()) {
        const cocos2d::CCPoint& p = getPosition();
        placeActionPointer(p.x + iconOffset[0], p.y + iconOffset[1]);
    }
}

void BotObject2::updateSelectorLook()
{
    selector->setVisible(selected || hovered);
    selector->setOpacity(selected ? 255 : 128);
}

void BotObject2::setSelected(bool on)
{
    selected = on;
    updateSelectorLook();
    actionPointer->setSelected(on);
    if (actionPointer->getDirection() == 2 && actionPointer->getArrow())
        actionPointer->getArrow()->setImage(on ? "static/data/gui/follow/actionBottomSelected.png"
                                               : "static/data/gui/follow/actionBottom.png",
                                            true);
}

void BotObject2::setHovered(bool on)
{
    hovered = on;
    if (selector)
        updateSelectorLook();
}

bool BotObject2::hitTest(const cocos2d::CCPoint& point)
{
    if (!selectorPlayer || !hitNode)
        return false;
    const cocos2d::CCSize& size = hitNode->getContentSize();
    const cocos2d::CCPoint a = hitNode->convertToWorldSpace(cocos2d::CCPoint(0.0f, 0.0f));
    const cocos2d::CCPoint b = hitNode->convertToWorldSpace(cocos2d::CCPoint(size.width, size.height));
    const float minX = std::min(a.x, b.x);
    const float maxX = std::max(a.x, b.x);
    const float minY = std::min(a.y, b.y);
    const float maxY = std::max(a.y, b.y);
    if (smallPicture) {
        const float cx = minX + size.width / 2.0f;
        const float cy = minY + size.height / 2.0f;
        const float dx = point.x - cx;
        const float dy = point.y - cy;
        return std::sqrt(dx * dx + dy * dy) < 40.0f;
    }
    return point.x > minX && point.x < maxX && point.y > minY && point.y < maxY;
}

bool BotObject2::isOnCurrentArea()
{
    if (botId == 0 && linkId != 0)
        return MapObject::isOnCurrentArea();
    return areaId == World::instance().getUser().getAreaId();
}

void BotObject2::setTargeted(bool on)
{
    targeted = on;
    if (on && (zoneGrid.ready || stationary))
        layoutActionIcon();
}

void BotObject2::updateTint()
{
    if (!mainPlayer)
        return;
    const float a = ghost ? 0.8f : 1.0f;
    float m[4] = {0.4f, 0.4f, 0.4f, a};
    if (isOnCurrentArea()) {
        if (ghost) {
            m[0] = m[1] = m[2] = 1.0f;
        } else {
            for (int i = 0; i < 4; ++i)
                m[i] = tint[i];
        }
    }
    applyColourMultiplier(*mainPlayer, m);
}

void BotObject2::deactivate()
{
    if (!viewReleased)
        raiseHideCount();
    MapObject::deactivate();
    Model::instance()->removeListener(Evt::BotInstantKill, this);
    if (mainPlayer) {
        playerToFirstFrame(mainPlayer);
        direction = -1;
        viewContainer->removeChild(mainPlayer);
        mainPlayer.reset();
    }
    if (selectorPlayer) {
        viewContainer->removeChild(selectorPlayer);
        selectorPlayer.reset();
    }
    if (hitNode) {
        viewContainer->removeChild(hitNode);
        hitNode.reset();
    }
    swfDefinition.reset();
    swfUrl.clear();
}

void BotObject2::afterInteraction()
{
    double minTime = minRespawnTime;
    double maxTime = maxRespawnTime;
    if (!(botId == 0 && linkId != 0)) {
        const BotTpl* tpl = botTemplate();
        if (!tpl || tpl->noRespawn())
            return;
        minTime = 7.0;
        maxTime = 15.0;
    }
    initiateFictiveRespawn(minTime, maxTime);
}

void BotObject2::initiateFictiveRespawn(double minTime, double maxTime)
{
    if (!(maxTime > minTime) || !(minTime > 0.0 || maxTime > 0.0))
        return;
    const double delay = double(MapRandom::next()) * 4.656613e-10 * (maxTime - minTime) + minTime;
    respawnCountdown.start(getServerTime() + delay);
    respawnCountdown.secondsShown = int(delay);
    raiseHideCount();
    respawnCountdown.setOnFinish([this] { lowerHideCount(); });
}
