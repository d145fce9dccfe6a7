#include "location/objects/MapObject.h"

#include "core/Model.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/notifications/ActionPointer.h"
#include "features/tooltips/GUIAltManager.h"
#include "gui/core/GUIFrame.h"
#include "gui/widgets/GUISprite.h"
#include "location/GUISubArea.h"
#include "location/GUISubAreaWindow.h"
#include "media/VideoSprite.h"
#include "player/UserVO.h"
#include "engine/CCData.h"
#include "resources/ResourceManager.h"
#include "swf/TAnimationsManager.h"
#include "swf/TSWFAnimation.h"
#include "swf/TSWFDefinition.h"
#include "swf/TSWFPlayer.h"
#include "swf/display/character.h"
#include "resources/StringUtils.h"
#include "screens/main/MainGUI.h"

#include <cstdlib>

namespace {

const char* const kMapObjectTerminators = ",{}\n";

int mapObjectHexPair(const std::string& text, size_t at)
{
    return int(std::strtol(text.substr(at, 2).c_str(), nullptr, 16));
}

} // namespace

std::string clientDataValue(const std::string& text, const std::string& key, bool trimmed)
{
    std::string value = extractTagValue(text, key, std::string(kMapObjectTerminators, 4));
    if (trimmed)
        trim(value);
    return value;
}

void forEachClientDataBlock(const std::string& clientData, const std::function<void(const std::string&)>& visit)
{
    std::string rest = clientData;
    while (!rest.empty()) {
        const std::string block = popToken(rest, '}');
        visit(block);
    }
}

MapObject::MapObject(int32_t kindCode, GUIFrame* ownerFrame) : kind(kindCode), owner(ownerFrame)
{
    tooltipData["type"] = std::string("text");
    tooltipData["text"] = std::string();
    actionPointer = ActionPointer::create(2, 0.7f);
    actionPointer->setIgnoredByLayout(true);
}

MapObject::~MapObject()
{
    if (hasTooltip && tooltipShown)
        hideTooltip();
    if (actionPointer && pointerLayer_)
        pointerLayer_->removeWidget(actionPointer, false);
    else if (actionPointer && actionPointer->getParent())
        actionPointer->getParent()->removeChild(actionPointer);
}

void MapObject::setVisible(bool visible)
{
    cocos2d::CCNode::setVisible(visible);
    setHovered(false);
}

void MapObject::update(float dt)
{
    if (effectVideo && removalPending && effectVideo->state != 1) {
        removalRequested = true;
        removalPending = false;
    }
    if (!hasTooltip)
        return;
    if (hovered) {
        if (tooltipShown)
            return;
        hoverTime += dt;
        if (hoverTime > 0.5f)
            showTooltip();
    } else {
        hoverTime = 0.0f;
        if (tooltipShown)
            hideTooltip();
    }
}

bool MapObject::isOnCurrentArea()
{
    const auto& links = World::instance().getAreaLinks();
    const auto found = links.find(linkId);
    if (found == links.end())
        return true;
    return found->second.getFromId() == World::instance().getUser().getAreaId();
}

void MapObject::buildView() { viewReleased = false; }

void MapObject::layoutActionIcon() {}

void MapObject::showTooltip()
{
    tooltipShown = true;
    hoverTime = 0.0f;
    const auto& gui = World::instance().getMainGui();
    const auto manager = gui ? gui->getTooltipManager() : nullptr;
    if (!manager) {
        tooltipId = 0;
        return;
    }
    gui->bringChildToFront(manager);
    tooltipId = manager->showAlt(this, tooltipData);
}

void MapObject::hideTooltip()
{
    hoverTime = 0.0f;
    tooltipShown = false;
    const auto& gui = World::instance().getMainGui();
    if (!gui)
        return;
    if (const auto& manager = gui->getTooltipManager())
        manager->hideAlt(tooltipId);
    tooltipId = 0;
}

void MapObject::parseClientData(const std::string& text)
{
    module.clear();
    const std::string subValue = clientDataValue(text, "sub:", false);
    if (!subValue.empty())
        sub = std::atoi(subValue.c_str());
    const std::string speed = clientDataValue(text, "animSpeed:", false);
    if (!speed.empty())
        animSpeed = std::atof(speed.c_str());
    const std::string iconX = clientDataValue(text, "iconX:", true);
    if (!iconX.empty())
        iconOffset[0] = float(std::atol(iconX.c_str()));
    const std::string iconY = clientDataValue(text, "iconY:", true);
    if (!iconY.empty())
        iconOffset[1] = float(-std::atol(iconY.c_str()));
    const std::string ghost = clientDataValue(text, "ghost:", true);
    if (ghost.size() == 7 && ghost[0] == '#') {
        tint[0] = float(mapObjectHexPair(ghost, 1)) / 255.0f;
        tint[1] = float(mapObjectHexPair(ghost, 3)) / 255.0f;
        tint[2] = float(mapObjectHexPair(ghost, 5)) / 255.0f;
        tint[3] = 0.7f;
    }
    module = clientDataValue(text, "module:", true);
}

void MapObject::updateHover(const cocos2d::CCPoint& point) { setHovered(hitTest(point)); }

void MapObject::setSelected(bool on) { selected = on; }

void MapObject::setHovered(bool on)
{
    if (hovered != on)
        hovered = on;
}

bool MapObject::hitTest(const cocos2d::CCPoint&) { return false; }

void MapObject::setActionIcon(const std::string& name)
{
    actionIcon = name;
    updateActionIcon();
}

void MapObject::setQuestIcon(const std::string& name)
{
    questIcon = name;
    updateActionIcon();
}

void MapObject::setTargetIcon(const std::string& name, float dx, float dy)
{
    targetIcon = name;
    targetIconOffset[0] = dx;
    targetIconOffset[1] = -dy;
    layoutActionIcon();
    setTargeted(!name.empty());
    updateActionIcon();
}

void MapObject::setTargeted(bool on) { targeted = on; }

void MapObject::updateLevelColor() {}

void MapObject::activate()
{
    viewReleased = false;
    setHovered(false);
    if (tooltipShown)
        hideTooltip();
}

void MapObject::deactivate()
{
    if (!viewReleased) {
        viewReleased = true;
        if (effectVideo) {
            if (viewContainer)
                viewContainer->removeChild(effectVideo);
            effectVideo.reset();
        }
    }
    setHovered(false);
    if (tooltipShown)
        hideTooltip();
}

void MapObject::afterInteraction() {}

void MapObject::requestRemoval()
{
    if (effectVideo && effectVideo->state == 1)
        removalPending = true;
    else
        removalRequested = true;
}

bool MapObject::initWithLink(int32_t id, const std::string& clientData)
{
    linkId = id;
    World& world = World::instance();
    const auto& links = world.getAreaLinks();
    const auto found = links.find(id);
    if (found != links.end()) {
        const AreaLink& link = found->second;
        order = link.getOrder();
        const auto& npcs = world.getNpcs();
        const auto npc = npcs.find(link.getNpcId());
        if (npc != npcs.end() && npc->second.showRing())
            setRing("static/data/gui/location/npcRing.png");
        setTooltipText(link.getTitle());
    }
    parseClientData(clientData);
    return true;
}

void MapObject::updateTint() {}

void MapObject::setRing(const std::string& imagePath)
{
    if (ring) {
        ring->setImage(imagePath, true);
        return;
    }
    ring = GUISprite::create("");
    ring->init_construct();
    ring->setImage(imagePath, true);
    ring->setScale(1.0f);
    addChild(ring, 0.0f);
}

void MapObject::setTooltipText(const std::string& text)
{
    tooltipData.clear();
    tooltipData["type"] = std::string("text");
    tooltipData["text"] = text;
    hasTooltip = true;
}

void MapObject::applyVisibility()
{
    const bool shown = hideCount == 0;
    setVisible(shown);
    if (actionPointer)
        actionPointer->setVisible(shown);
}

void MapObject::raiseHideCount()
{
    ++hideCount;
    applyVisibility();
}

void MapObject::lowerHideCount()
{
    if (hideCount > 0)
        --hideCount;
    applyVisibility();
}

void MapObject::updateActionIcon()
{
    const std::string& name = !targetIcon.empty() ? targetIcon : !actionIcon.empty() ? actionIcon : questIcon;
    GUIFrame* layer = actionLayer();
    if (!name.empty()) {
        actionPointer->getIcon()->setImage("static/data/gui/follow/" + name + "ActionIcon.png", true);
        pointerHasIcon_ = true;
        applyVisibility();
        if (pointerLayer_)
            pointerLayer_->removeWidget(actionPointer, false);
        pointerLayer_ = nullptr;
        if (layer) {
            layer->addWidget(actionPointer, 0, 0.0f);
            pointerLayer_ = layer;
        }
        return;
    }
    pointerHasIcon_ = false;
    applyVisibility();
    if (pointerLayer_)
        pointerLayer_->removeWidget(actionPointer, false);
    pointerLayer_ = nullptr;
}

GUIFrame* MapObject::actionLayer()
{
    if (sub != 0) {
        const auto& gui = World::instance().getMainGui();
        if (gui && gui->getSubAreaWindow())
            return gui->getSubAreaWindow()->getView().get();
    }
    return owner;
}

void MapObject::playEffect(int32_t itemTplId)
{
    const auto& templates = World::instance().getItemTpls();
    const auto found = templates.find(itemTplId);
    if (found == templates.end())
        return;
    std::string video = found->second.spellView1Desktop();
    if (video.empty())
        video = found->second.spellView2Desktop();
    if (!effectVideo) {
        effectVideo = VideoSprite::create();
        if (viewContainer)
            viewContainer->addChild(effectVideo, 2.0f);
        effectVideo->setAnchorPoint(cocos2d::CCPoint(0.0f, 1.0f));
        effectVideo->basePosition = cocos2d::CCPoint(0.0f, -20.0f);
        const cocos2d::CCPoint& frameOffset = effectVideo->getOffset();
        effectVideo->setPosition(cocos2d::CCPoint(frameOffset.x, -20.0f - frameOffset.y));
    }
    effectVideo->play(video, false);
}

void MapObject::placeActionPointer(float x, float y)
{
    actionPointer->setPosition(int32_t(x), int32_t(y), 0x1 | 0x20);
}

bool MapObject::pointerContains(const cocos2d::CCPoint& point, float dy) const
{
    if (!actionPointer || !actionPointer->isVisible() || !pointerHasIcon_)
        return false;
    const float left = float(actionPointer->getLeft());
    const float bottom = float(actionPointer->getBottom());
    const float px = point.x;
    const float py = point.y + dy;
    return px >= left && px <= left + float(actionPointer->getWidth()) && py >= bottom &&
           py <= bottom + float(actionPointer->getHeight());
}

void MapObject::fetchMovie(const std::string& url, std::shared_ptr<TSWFDefinition>& definition)
{
    auto& definitions = TAnimationsManager::instance()->definitions;
    const auto found = definitions.find(url);
    if (found != definitions.end() && found->second) {
        definition = found->second;
    } else if (!url.empty()) {
        Model::instance()->addListener(Evt::ResourceLoaded, this);
        ResourceManager::instance().readFile(url, ResourceManager::needBytes());
    }
}

void MapObject::takeFetchedMovie(const EventParams& params, const std::string& url,
                                 std::shared_ptr<TSWFDefinition>& definition)
{
    const std::string* read = findAnyValue<std::string>(params, "url");
    if (!read || url.empty() || *read != url || !getAnyValue<bool>(params, "success", false) || definition)
        return;
    auto data = getAnyValue<cocos2d::CCDataPtr>(params, "data", nullptr);
    definition = TAnimationsManager::instance()->createDefinition(*read, data);
    Model::instance()->removeListener(Evt::ResourceLoaded, this);
}

bool MapObject::isMovieLoaded(const std::shared_ptr<TSWFDefinition>& definition)
{
    return definition && definition->movie && definition->isLoadComplete() && !definition->isFailed();
}

void MapObject::playerToFirstFrame(const std::shared_ptr<TSWFPlayer>& player)
{
    if (!player || !player->getAnimation())
        return;
    if (gameswf::character* shown = player->getAnimation()->shown.get()) {
        shown->goto_frame(0);
        shown->set_play_state(0);
    }
}

void MapObject::applyColourMultiplier(TSWFPlayer& player, const float multiplier[4])
{
    bool differs = false;
    for (int i = 0; i < 4; ++i) {
        player.colorMultiplier[i] = multiplier[i];
        differs = differs || multiplier[i] != 1.0f;
    }
    player.colorEnabled = differs;
}
