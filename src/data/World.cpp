#include "data/World.h"

#include "core/Model.h"
#include "data/ClientColor.h"
#include "data/ItemTpl.h"
#include "core/Updater.h"
#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "network/BackgroundDownloader.h"
#include "network/Dispatcher.h"
#include "player/UserVO.h"

#include <utility>

struct World::Data {
    double clock = 0.0;
    std::shared_ptr<cocos2d::CCNode> rootLayer;
    cocos2d::CCPoint lastTouch;
    cocos2d::CCPoint lastHover;
};

struct World::LanguageData {
    std::map<std::string, std::string> translation;
    std::optional<std::string> languageOverride;
    std::string localeLanguage;
};

struct World::ColorData {
    AmfMap<ClientColor> clientColors;
};

struct World::ExpressionData {
    std::unique_ptr<UserVO> user;
    FormulaTable userValues;
    FormulaTable dropValues;
    FormulaTable userConditions;
    AreaTable areas;
    ItemTplTable itemTpls;
    InjuryTable injuries;
    exprdata::SettingsRecord settings;
    FightConstTable fightConst;
    exprdata::DragonformSettingsRecord dragonformSettings;
};

World& World::instance()
{
    static World world;
    return world;
}

World::World() : data_(new Data), expressionData_(new ExpressionData), colorData_(new ColorData), languageData_(new LanguageData) {}

World::~World() = default;

void World::update(float dt)
{
    Vesku::Thread::Dispatcher::instance().runPending();
    data_->clock += dt;
    Model::instance()->dispatchQueuedEvents();
    EventParams tick;
    tick["time"] = dt;
    Updater::instance()->dispatchEvent(Evt::Update, tick);
    // Background file downloads (after the SWF players once they exist).
    Vesku::Network::BackgroundDownloader::instance().update(dt);
}

// ---- Player model and the static tables read by conditions and formulas


UserVO& World::getUser()
{
    if (!expressionData_->user)
        expressionData_->user.reset(new UserVO);
    return *expressionData_->user;
}

void World::deleteUser() { expressionData_->user.reset(); }

const World::FormulaTable& World::getUserValues() const { return expressionData_->userValues; }
const World::FormulaTable& World::getDropValues() const { return expressionData_->dropValues; }
const World::FormulaTable& World::getUserConditions() const { return expressionData_->userConditions; }
const World::AreaTable& World::getAreas() const { return expressionData_->areas; }
const World::ItemTplTable& World::getItemTpls() const { return expressionData_->itemTpls; }
const World::InjuryTable& World::getInjuries() const { return expressionData_->injuries; }
const exprdata::SettingsRecord& World::getSettings() const { return expressionData_->settings; }
const World::FightConstTable& World::getFightConst() const { return expressionData_->fightConst; }
const exprdata::DragonformSettingsRecord& World::getDragonformSettings() const
{
    return expressionData_->dragonformSettings;
}

void World::setUserValues(FormulaTable table) { expressionData_->userValues = std::move(table); }
void World::setDropValues(FormulaTable table) { expressionData_->dropValues = std::move(table); }
void World::setUserConditions(FormulaTable table) { expressionData_->userConditions = std::move(table); }
void World::setAreas(AreaTable table) { expressionData_->areas = std::move(table); }
void World::setItemTpls(ItemTplTable table) { expressionData_->itemTpls = std::move(table); }
void World::setInjuries(InjuryTable table) { expressionData_->injuries = std::move(table); }
void World::setSettings(exprdata::SettingsRecord record) { expressionData_->settings = std::move(record); }
void World::setFightConst(FightConstTable table) { expressionData_->fightConst = std::move(table); }
void World::setDragonformSettings(exprdata::DragonformSettingsRecord record)
{
    expressionData_->dragonformSettings = std::move(record);
}

// ---- Named text colours

const AmfMap<ClientColor>& World::getClientColors() const { return colorData_->clientColors; }

void World::setClientColors(AmfMap<ClientColor> table) { colorData_->clientColors = std::move(table); }

// ---- end of named text colours

// ---- Language and translations

const std::map<std::string, std::string>& World::getTranslation() const
{
    return languageData_->translation;
}

void World::setTranslation(std::map<std::string, std::string> table)
{
    languageData_->translation = std::move(table);
}

const std::optional<std::string>& World::languageOverride() const
{
    return languageData_->languageOverride;
}

void World::setLanguageOverride(std::optional<std::string> language)
{
    languageData_->languageOverride = std::move(language);
}

const std::string& World::localeLanguage() const
{
    return languageData_->localeLanguage;
}

void World::setLocaleLanguage(const std::string& language)
{
    languageData_->localeLanguage = language;
}

// ---- end of language and translations

// --- The engine's root layer ------------------------------------------------

void World::setRootLayer(std::shared_ptr<cocos2d::CCNode> layer)
{
    data_->rootLayer = std::move(layer);
}

const std::shared_ptr<cocos2d::CCNode>& World::rootLayer() const
{
    return data_->rootLayer;
}

// --- Pointer input from the root layer --------------------------------------

namespace world_input_detail {

cocos2d::CCPoint toScene(const cocos2d::CCTouchPtr& touch)
{
    return cocos2d::CCDirector::sharedDirector()->convertToGL(touch ? touch->position : cocos2d::CCPointZero);
}

void announce(Evt code, const cocos2d::CCTouchSet& touches)
{
    EventParams params;
    params["touches"] = touches;
    Model::instance()->dispatchEvent(code, params);
}

} // namespace world_input_detail

void World::touchesBegan(const cocos2d::CCTouchSet& touches)
{
    if (touches.empty())
        return;
    data_->lastTouch = world_input_detail::toScene(*touches.begin());
    world_input_detail::announce(Evt::TouchesBegan, touches);
}

void World::touchesMoved(const cocos2d::CCTouchSet& touches)
{
    if (touches.empty())
        return;
    data_->lastTouch = world_input_detail::toScene(*touches.begin());
    world_input_detail::announce(Evt::Touches, touches);
}

void World::touchesEnded(const cocos2d::CCTouchSet& touches)
{
    if (touches.empty())
        return;
    data_->lastTouch = world_input_detail::toScene(*touches.begin());
    world_input_detail::announce(Evt::TouchesEnded, touches);
}

void World::mouseMoved(const cocos2d::CCTouchPtr& touch)
{
    if (touch)
        data_->lastHover = world_input_detail::toScene(touch);
}

void World::mouseWheel(const cocos2d::CCTouchPtr&)
{
    // The windows that take the wheel arrive with the GUI.
}

const cocos2d::CCPoint& World::lastTouchPosition() const
{
    return data_->lastTouch;
}

const cocos2d::CCPoint& World::lastHoverPosition() const
{
    return data_->lastHover;
}
