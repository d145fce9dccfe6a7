#include "location/objects/RazmapObject2.h"

#include "resources/AlphaTestNode.h"
#include "swf/TSWFAnimation.h"
#include "swf/TSWFButtonPlayer.h"
#include "swf/TSWFDefinition.h"

#include <cstdlib>
#include <string>

namespace {

constexpr uint32_t kRazmapSrcAlpha = 0x0302;
constexpr uint32_t kRazmapOneMinusSrcAlpha = 0x0303;

} // namespace

RazmapObject2::RazmapObject2(GUIFrame* ownerFrame) : MapObject(KindRazmap, ownerFrame) {}

RazmapObject2::~RazmapObject2() = default;

void RazmapObject2::draw() {}

void RazmapObject2::update(float dt)
{
    if (player)
        player->setTimeScale(float(animSpeed));
    MapObject::update(dt);
}

void RazmapObject2::parseClientData(const std::string& text)
{
    MapObject::parseClientData(text);
    setActionIcon(clientDataValue(text, "status:", true));
    const std::string src = clientDataValue(text, "src:", true);
    if (!src.empty())
        objectNumber = std::atoi(src.c_str());
}

void RazmapObject2::setSelected(bool on) { selected = on; }

bool RazmapObject2::initWithLocationMovie(const std::shared_ptr<TSWFDefinition>& movie)
{
    if (!viewContainer) {
        viewContainer = cocos2d::CCNode::create();
        viewContainer->setAnchorPoint(cocos2d::CCPoint(0.5f, 0.0f));
        viewContainer->setPosition(cocos2d::CCPoint(0.0f, 0.0f));
        addChild(viewContainer, 1.0f);
    }
    if (!movie || !movie->movie || !movie->isLoadComplete() || movie->isFailed() || objectNumber < 1)
        return false;
    locationMovie = movie;
    const std::string name = "object" + std::to_string(objectNumber);
    if (player)
        return true;
    movie->prepare();
    player = TSWFButtonPlayer::create(movie, "Loc", "objects", "");
    if (!player || !player->getAnimation() ||
        !player->getAnimation()->showChildSymbol(player->getAnimation()->shown.get(), name, true)) {
        player.reset();
        updateTint();
        return false;
    }
    const auto& animation = player->getAnimation();
    player->blendEnabled = true;
    player->blendSource = kRazmapSrcAlpha;
    player->blendDestination = kRazmapOneMinusSrcAlpha;
    const float bx = animation->offset[0];
    const float by = animation->offset[1];
    const float w = animation->size[0];
    const float h = animation->size[1];
    alphaMask = AlphaTestNode::create(int32_t(w), int32_t(h));
    viewContainer->addChild(alphaMask, 0.0f);
    player->setContentSize(cocos2d::CCSize(w, h));
    player->setPosition(cocos2d::CCPoint(0.0f, 0.0f));
    player->setVisible(false);
    const bool played = player->play("", true, false);
    if (played) {
        setPosition(cocos2d::CCPoint(animation->position[0], -animation->position[1]));
        animation->setButtonState(1);
        player->setVisible(true);
        buildView();
    }
    alphaMask->setPosition(cocos2d::CCPoint(bx, -by));
    alphaMask->addChild(player, 0.5f);
    alphaMask->setPosition(cocos2d::CCPoint(0.0f, 0.0f));
    player->setVisible(true);
    const cocos2d::CCPoint& p = getPosition();
    placeActionPointer(p.x + iconOffset[0], p.y + iconOffset[1]);
    updateTint();
    return played;
}

bool RazmapObject2::hitTest(const cocos2d::CCPoint& point)
{
    return alphaMask && alphaMask->hitTest(point.x, point.y);
}

void RazmapObject2::setTargeted(bool on) { targeted = on; }

void RazmapObject2::updateTint()
{
    if (!player)
        return;
    const bool here = isOnCurrentArea();
    player->colorEnabled = !here;
    const float c = here ? 1.0f : 0.4f;
    player->colorMultiplier[0] = c;
    player->colorMultiplier[1] = c;
    player->colorMultiplier[2] = c;
    player->colorMultiplier[3] = 1.0f;
}
