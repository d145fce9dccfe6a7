#include "fight/LoadCharacterCmd.h"

#include "core/HtmlColor.h"
#include "core/SafeFormat.h"
#include "data/BotTpl.h"
#include "data/MountTpl.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "engine/CCRenderTexture.h"
#include "engine/CCSprite.h"
#include "fight/model/DragonformVO.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightMountVO.h"
#include "fight/model/FightUserVO.h"
#include "fight/scene/Char.h"
#include "fight/scene/ModelMc.h"
#include "media/BattleSprite.h"
#include "media/SkeletonAnimationManager.h"
#include "media/SkeletonDecorationManager.h"

#include <map>

namespace load_character_detail {

cocos2d::ccColor3B colorOf(const std::string& text)
{
    uint32_t value = 0;
    parseColor(value, text);
    return cocos2d::ccColor3B{uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
}

std::map<int32_t, int32_t> intMapOf(const core::Amf& value)
{
    const AmfLongMap<int32_t> read = readAmfLongMap<int32_t>(value);
    return std::map<int32_t, int32_t>(read.begin(), read.end());
}

std::string ghostKind(const std::string& preloader)
{
    if (preloader == "male")
        return "man";
    if (preloader == "female")
        return "woman";
    if (preloader == "mount")
        return "man_mount";
    return preloader;
}

// Makes the clip's render target: 1024 x 512 without depth or stencil.
void makeRenderTexture(ModelMc& clip)
{
    auto texture = cocos2d::CCRenderTexture::create();
    if (!texture || !texture->initWithSize("BattleSprite", 1024, 512, false) || !texture->getSprite())
        return;
    texture->setAnchorPoint(cocos2d::CCPoint(0.5f, 0.0f));
    texture->setContentSize(cocos2d::CCSize(1024.0f, 512.0f));
    texture->setPosition(cocos2d::CCPoint(-64.0f, -64.0f));
    const auto sprite = texture->getSprite();
    sprite->setAnchorPoint(cocos2d::CCPoint(0.5f, 0.5f));
    sprite->setPosition(cocos2d::CCPoint(512.0f, 256.0f));
    sprite->setBlendFunc(cocos2d::ccBlendFunc{uint32_t(clip.blendSrc), uint32_t(clip.blendDst)});
    sprite->setOpacity(uint8_t(clip.opacity));
    texture->setVisible(false);
    clip.addChild(texture, 0.0f);
    clip.renderTexture = texture;
}

} // namespace load_character_detail

LoadCharacterCmd::LoadCharacterCmd(const std::weak_ptr<FightUserVO>& who, const std::shared_ptr<Char>& target)
    : fighter(who), place(target)
{
    timeout = TimeoutSeconds;
    if (const auto live = fighter.lock()) {
        name = safeFormat("loadChar (id=%1% lvl=%2%)", live->getId(), live->getLevel());
        queueNames = FightModel::instance().queuesForFighter(live->getId(), {"fight"});
    }
}

LoadCharacterCmd::~LoadCharacterCmd() = default;

void LoadCharacterCmd::start()
{
    const auto live = fighter.lock();
    if (!live || !place) {
        complete();
        return;
    }
    place->addListener(Evt::FighterEntered, this);
    const bool readyAtStart = live->isReady();
    dress(live);
    if (completed)
        return;
    if (readyAtStart) {
        bindFighter();
        complete();
        return;
    }
    place->addListener(Evt::FighterFreed, this);
}

void LoadCharacterCmd::dress(const std::shared_ptr<FightUserVO>& live)
{
    using namespace load_character_detail;
    place->release(true, false);
    place->persId = live->getId();
    place->free = false;
    place->setVisible(true);
    FightModel& fight = FightModel::instance();
    const auto bound = fight.findFighter(place->persId);
    if (!bound)
        return;
    place->entered = bound->getId() == fight.getSelfId() ? bound->isReady() : !bound->isEnterPending();
    ModelMc& clip = *place->model;
    clip.reset(false);
    if (clip.renderTexture)
        clip.clearTexture();
    else
        makeRenderTexture(clip);
    clip.persId = live->getId();

    const World& world = World::instance();
    std::string ghost = "static/data/arena/ghost_";
    std::string skeleton = "shared/data/botTpls_fightSwf/";
    gender = 0;
    clip.ghostOutline = false;
    const int32_t male = world.getEnumValue("gender", "male");
    const BotTpl* botTpl = bound->getBotTpl();
    const auto& dragonform = bound->getDragonformVO();
    const bool inDragonform = dragonform && dragonform->getBotTplId() != 0;
    const bool characterBody = bound->getUsesCharacterModel();
    if (botTpl) {
        const std::string kind = ghostKind(botTpl->fightPreloader());
        ghost += kind;
        skeleton += kind;
        clip.ghostOutline = botTpl->ghost();
        clip.ghostOutlineColor = colorOf(botTpl->ghostTint());
        clip.tinted = false;
        clip.tintColor = cocos2d::ccColor3B{255, 255, 255};
        if (!botTpl->tint().empty()) {
            clip.tinted = true;
            clip.tintColor = colorOf(botTpl->tint());
        }
        if (characterBody)
            gender = botTpl->gender();
        else
            skeleton = botTpl->fightSwfMobile();
    } else if (!inDragonform) {
        ghost += bound->getGender() == male ? "man" : "woman";
        gender = bound->getGender();
    }

    const auto& texture = clip.renderTexture;
    result = 2;
    if (!characterBody || inDragonform) {
        if (inDragonform) {
            dressing = Dressing::Dragonform;
            ghost = "static/data/arena/ghost_dragonform";
            if (world.getBotTpls().count(dragonform->getBotTplId()) != 0)
                result = clip.mainSprite->setDragonform(dragonform->getBotTplId(), intMapOf(dragonform->getParts()),
                                                        texture);
        } else {
            dressing = Dressing::Skeleton;
            skeletonPath = skeleton;
            result = clip.mainSprite->setSkeleton(skeleton, texture);
        }
    } else {
        dressing = Dressing::Character;
        mountSkeleton.clear();
        const auto& mount = bound->getMountVO();
        if (mount && mount->getDead() == 0) {
            if (const MountTpl* tpl = mount->getMountTpl())
                mountSkeleton = bound->getGender() == male ? tpl->getMaleFightSwfMobile() : tpl->getFemaleFightSwfMobile();
            ghost = "static/data/arena/ghost_man_mount";
        }
        result = clip.mainSprite->setCharacter(gender, bound->getOutward(), intMapOf(bound->getParts()), mountSkeleton,
                                               texture);
    }

    ghostPath = ghost + ".tar";
    int32_t mode = 4;
    if (result == 0) {
        clip.switched = clip.mainLoaded = true;
        clip.placeholderSprite->reset(0);
    } else if (result == 1) {
        clip.switched = clip.mainLoaded = false;
        clip.placeholderSprite->reset(0);
        mode = 3;
    } else {
        clip.switched = clip.mainLoaded = false;
        const int32_t placeholder = clip.placeholderSprite->setSkeleton(ghostPath, texture);
        mode = placeholder == 0 ? 2 : 1;
    }
    clip.setMode(mode);
    SkeletonAnimationManager::instance()->removeUnused();
    SkeletonDecorationManager::instance()->removeUnused();
    clip.setScale(botTpl && botTpl->fightSwfScale() > 0.01 ? float(botTpl->fightSwfScale()) : 1.0f);

    std::string start;
    std::string loop;
    if (bound->isDead()) {
        start = loop = "body_rest";
        bound->setDeathShown(true);
    } else {
        loop = bound->isStunned() ? "stun_loop" : "idle";
        start = place->entered ? "idle" : "enter";
    }
    if (start == "enter") {
        const auto& self = fight.getActive();
        const bool watchedOnly = bound->getId() != fight.getSelfId() && !bound->isActiveOpponent() &&
                                 fight.getObserved() == bound && (!self || !self->getOpp());
        clip.startFrame = watchedOnly ? 8 : 12;
    }
    clip.playAnimation(start, 0, loop);
    // The events may end this step (25) or unbind the place.
    const std::shared_ptr<Char> keep = place;
    if (keep->entered)
        keep->dispatchEvent(Evt::FighterEntered, EventParams());
    keep->dispatchEvent(Evt::FighterBound, EventParams());
}

void LoadCharacterCmd::onEvent(Evt code, EventDispatcher* /*sender*/, const EventParams& /*params*/)
{
    if (completed)
        return;
    if (code == Evt::FighterEntered) {
        bindFighter();
        complete();
    } else if (code == Evt::FighterFreed) {
        complete();
    }
}

void LoadCharacterCmd::bindFighter()
{
    const auto live = fighter.lock();
    if (!live)
        return;
    if (BaseCmd::logEnabled())
        BaseCmd::writeLog(0, safeFormat("!!! userSharedPtr->setChar(...) userId=%i\n", live->getId()), std::string());
    live->setChar(place);
    live->setCharLoaded(true);
    if (live->isActiveOpponent())
        FightModel::instance().dispatchEvent(Evt::OpponentCharLoaded, EventParams());
}

void LoadCharacterCmd::finish()
{
    if (!place)
        return;
    place->removeListener(Evt::FighterEntered, this);
    place->removeListener(Evt::FighterFreed, this);
}

std::shared_ptr<LoadCharacterCmd> makeLoadCharacterCmd(const std::weak_ptr<FightUserVO>& fighter,
                                                       const std::shared_ptr<Char>& place)
{
    return std::make_shared<LoadCharacterCmd>(fighter, place);
}
