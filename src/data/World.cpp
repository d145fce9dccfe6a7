#include "data/World.h"

#include <algorithm>

#include "data/Farm.h"
#include "data/FarmBot.h"
#include "data/FarmPoint.h"
#include "data/FarmResource.h"
#include "data/FarmTool.h"
#include "data/PartyRole.h"
#include "data/SeaportSettings.h"

// Farms, party roles and named constants (see the block at the end).
struct World::FarmData {
    AmfLongMap<Farm> farms;
    AmfLongMap<FarmResource> farmResources;
    AmfLongMap<FarmTool> farmTools;
    AmfLongMap<FarmBot> farmBots;
    AreaBotsIndex areaBotsIndex;
    AmfMap<AmfMap<int32_t>> enumTable;
    AmfLongMap<PartyRole> partyRoles;
    SeaportSettings seaportSettings;
};

#include "core/Model.h"
#include "data/BotTpl.h"
#include "data/ClientColor.h"
#include "data/ItemTpl.h"
#include "data/Look.h"
#include "data/LookGroup.h"
#include "core/NamedColors.h"
#include "data/WorldExpressionModels.h"
#include "data/WorldExpressionTables.h"
#include "core/Updater.h"
#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/GLView.h"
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

struct World::RecordTables {
    AmfMap<ClientColor> clientColors;
    AmfLongMap<BotTpl> botTpls;
    AmfLongMap<Look> looks;
    AmfLongMap<LookGroup> lookGroups;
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

World::World()
    : data_(new Data), expressionData_(new ExpressionData), recordTables_(new RecordTables),
      languageData_(new LanguageData)
{
    // Formulas of the static data read the game through these.
    static const WorldExpressionTables tablesHook;
    static const WorldExpressionModels modelsHook;
    setExpressionTables(&tablesHook);
    setExpressionModels(&modelsHook);
    setClientColorsSource([] {
        std::vector<std::pair<std::string, uint32_t>> colors;
        for (const auto& entry : World::instance().getClientColors())
            colors.emplace_back(entry.first,
                                entry.second.amfRecord().get<HtmlColor>(ClientColor::Field::color).value);
        return colors;
    });
    cocos2d::GLView::setRootLayerSource([] { return World::instance().rootLayer(); });
}

World::~World()
{
    setExpressionTables(nullptr);
    setExpressionModels(nullptr);
    setClientColorsSource(nullptr);
    cocos2d::GLView::setRootLayerSource(nullptr);
}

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

// ---- Static tables of the game data records and the named colours

const AmfMap<ClientColor>& World::getClientColors() const { return recordTables_->clientColors; }
void World::setClientColors(AmfMap<ClientColor> table) { recordTables_->clientColors = std::move(table); }
const AmfLongMap<BotTpl>& World::getBotTpls() const { return recordTables_->botTpls; }
void World::setBotTpls(AmfLongMap<BotTpl> table) { recordTables_->botTpls = std::move(table); }
const AmfLongMap<Look>& World::getLooks() const { return recordTables_->looks; }
void World::setLooks(AmfLongMap<Look> table) { recordTables_->looks = std::move(table); }
const AmfLongMap<LookGroup>& World::getLookGroups() const { return recordTables_->lookGroups; }
void World::setLookGroups(AmfLongMap<LookGroup> table) { recordTables_->lookGroups = std::move(table); }

// ---- end of game data record tables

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
// ---- Farms, party roles and named constants

World::FarmData& World::farmData() const
{
    if (!farmData_)
        farmData_.reset(new FarmData);
    return *farmData_;
}

const AmfLongMap<Farm>& World::getFarms() const { return farmData().farms; }
const AmfLongMap<FarmResource>& World::getFarmResources() const { return farmData().farmResources; }
const AmfLongMap<FarmTool>& World::getFarmTools() const { return farmData().farmTools; }
const AmfLongMap<FarmBot>& World::getFarmBots() const { return farmData().farmBots; }
const World::AreaBotsIndex& World::getAreaBotsIndex() const { return farmData().areaBotsIndex; }
const AmfMap<AmfMap<int32_t>>& World::getEnum() const { return farmData().enumTable; }
const AmfLongMap<PartyRole>& World::getPartyRoles() const { return farmData().partyRoles; }
const SeaportSettings& World::getSeaportSettings() const { return farmData().seaportSettings; }

void World::setFarms(AmfLongMap<Farm> table) { farmData().farms = std::move(table); }
void World::setFarmResources(AmfLongMap<FarmResource> table) { farmData().farmResources = std::move(table); }
void World::setFarmTools(AmfLongMap<FarmTool> table) { farmData().farmTools = std::move(table); }
void World::setFarmBots(AmfLongMap<FarmBot> table) { farmData().farmBots = std::move(table); }
void World::setAreaBotsIndex(AreaBotsIndex index) { farmData().areaBotsIndex = std::move(index); }
void World::setEnum(AmfMap<AmfMap<int32_t>> table) { farmData().enumTable = std::move(table); }
void World::setPartyRoles(AmfLongMap<PartyRole> table) { farmData().partyRoles = std::move(table); }
void World::setSeaportSettings(SeaportSettings record) { farmData().seaportSettings = std::move(record); }

int32_t World::getEnumValue(const std::string& group, const std::string& name) const
{
    const AmfMap<AmfMap<int32_t>>& table = farmData().enumTable;
    auto g = table.find(group);
    if (g == table.end())
        return 0;
    auto v = g->second.find(name);
    return v == g->second.end() ? 0 : v->second;
}

void World::getFarmBotsOfFarmPoint(const FarmPoint& point, std::vector<FarmBot>& bots) const
{
    const FarmData& d = farmData();
    auto area = d.areaBotsIndex.find(point.areaId());
    if (area != d.areaBotsIndex.end()) {
        for (const auto& entry : d.farmBots) {
            const FarmBot& bot = entry.second;
            if (!bot.noHunter() && area->second.count(bot.botTplId()) && bot.farmId() == point.farmId() &&
                bot.farmPointTypeId() == point.farmPointTypeId())
                bots.push_back(bot);
        }
    }
    std::stable_sort(bots.begin(), bots.end(), [](const FarmBot& a, const FarmBot& b) {
        if (a.quality() != b.quality())
            return a.quality() < b.quality();
        return a.id() < b.id();
    });
}

// ---- end of farms, party roles and named constants
