#include "data/World.h"

#include "engine/CCIMEDispatcher.h"
#include "screens/main/MainGUI.h"

#include <algorithm>

#include "data/WorldData.h"
#include "data/LoadController.h"

#include "core/Model.h"
#include "core/NamedColors.h"
#include "data/WorldExpressionModels.h"
#include "data/WorldExpressionTables.h"
#include "core/Updater.h"
#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/GLView.h"
#include "network/BackgroundDownloader.h"
#include "network/ConnectionKeeper.h"
#include "network/Dispatcher.h"
#include "player/UserVO.h"

#include <utility>

struct World::Data {
    double clock = 0.0;
    std::shared_ptr<cocos2d::CCNode> rootLayer;
    std::unique_ptr<ConnectionKeeper> connectionKeeper;
    cocos2d::CCPoint lastTouch;
    cocos2d::CCPoint lastHover;
    std::shared_ptr<MainGUI> mainGui;
};

struct World::LanguageData {
    std::optional<std::string> languageOverride;
    std::string localeLanguage;
};

World& World::instance()
{
    static World world;
    return world;
}

World::World()
    : data_(new Data), tables_(new WorldData), languageData_(new LanguageData)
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

// ---- The load pipeline

core::Amf& World::getConfig() { return tables_->config; }
void World::setConfig(core::Amf config) { tables_->config = std::move(config); }
int32_t World::getTimezoneOffset() const { return tables_->timezoneOffset; }
void World::setTimezoneOffset(int32_t seconds) { tables_->timezoneOffset = seconds; }
const AmfMap<std::string>& World::getConfigLangs() const { return tables_->configLangs; }
void World::setConfigLangs(AmfMap<std::string> langs) { tables_->configLangs = std::move(langs); }
bool World::enterOnHold() const { return tables_->enterOnHold; }
void World::setEnterOnHold(bool hold) { tables_->enterOnHold = hold; }
bool World::promoVideoWanted() const { return tables_->promoVideoWanted; }
const std::shared_ptr<LoadController>& World::startupLoader() const { return tables_->startupLoader; }
void World::setStartupLoader(std::shared_ptr<LoadController> loader)
{
    // The old controller goes after the new one is in place, so nothing it
    // does on its way out finds a half-replaced pipeline.
    std::swap(tables_->startupLoader, loader);
}
const std::shared_ptr<LoadController>& World::dataLoader() const { return tables_->dataLoader; }
void World::setDataLoader(std::shared_ptr<LoadController> loader) { std::swap(tables_->dataLoader, loader); }

void World::onLoginButton() {}

// ---- The player model

UserVO& World::getUser()
{
    if (!user_)
        user_.reset(new UserVO);
    return *user_;
}

void World::deleteUser() { user_.reset(); }

// ---- The static data tables

#define TARVENOR_WORLD_TABLE_GET(key, Name, Kind, Type) \
    const StaticTableKind::Kind<Type>& World::get##Name() const { return tables_->key##_; }
TARVENOR_STATIC_TABLES(TARVENOR_WORLD_TABLE_GET)
#undef TARVENOR_WORLD_TABLE_GET

// Every setter but the translation's only replaces the table.
#define TARVENOR_WORLD_TABLE_SET_LongMap(key, Name, Type)                          \
    void World::set##Name(StaticTableKind::LongMap<Type> table)                         \
    {                                                                              \
        tables_->key##_ = std::move(table);                                        \
        tableStored(tables_->key##_);                                              \
    }
#define TARVENOR_WORLD_TABLE_SET_Map(key, Name, Type)                              \
    void World::set##Name(StaticTableKind::Map<Type> table)                         \
    {                                                                              \
        tables_->key##_ = std::move(table);                                        \
        tableStored(tables_->key##_);                                              \
    }
#define TARVENOR_WORLD_TABLE_SET_One(key, Name, Type)                              \
    void World::set##Name(StaticTableKind::One<Type> table)                         \
    {                                                                              \
        tables_->key##_ = std::move(table);                                        \
        tableStored(tables_->key##_);                                              \
    }
#define TARVENOR_WORLD_TABLE_SET_MapWithSource(key, Name, Type)
#define TARVENOR_WORLD_TABLE_SET(key, Name, Kind, Type) TARVENOR_WORLD_TABLE_SET_##Kind(key, Name, Type)
TARVENOR_STATIC_TABLES(TARVENOR_WORLD_TABLE_SET)
#undef TARVENOR_WORLD_TABLE_SET
#undef TARVENOR_WORLD_TABLE_SET_LongMap
#undef TARVENOR_WORLD_TABLE_SET_Map
#undef TARVENOR_WORLD_TABLE_SET_One
#undef TARVENOR_WORLD_TABLE_SET_MapWithSource

void World::setTranslation(AmfMap<std::string> table, const std::string& fileName)
{
    if (fileName.empty())
        tables_->translation_ = std::move(table);
    else
        tables_->pendingTranslation = std::move(table);
}

const AmfMap<std::string>& World::getPendingTranslation() const { return tables_->pendingTranslation; }

namespace world_lookup_detail {

template <class T>
const T* findRecord(const AmfMap<T>& table, const std::string& key)
{
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

} // namespace world_lookup_detail

const Skill* World::getSkill(const std::string& key) const
{
    return world_lookup_detail::findRecord(tables_->skills_, key);
}
const Url* World::getUrl(const char* key) const
{
    return world_lookup_detail::findRecord(tables_->urls_, key ? std::string(key) : std::string());
}
const ShareBonus* World::getShareBonus(const std::string& key) const
{
    return world_lookup_detail::findRecord(tables_->shareBonuses_, key);
}
const EnchantSlot* World::getEnchantSlot(const std::string& key) const
{
    return world_lookup_detail::findRecord(tables_->enchantSlots_, key);
}
const Payment* World::getMobilePayment(const std::string& key) const
{
    return world_lookup_detail::findRecord(tables_->mobilePayments_, key);
}
const ChatPicture* World::getChatPicture(const char* key) const
{
    return world_lookup_detail::findRecord(tables_->chatPictures_, key ? std::string(key) : std::string());
}
const Attr* World::getAttr(const std::string& key) const
{
    return world_lookup_detail::findRecord(tables_->attrs_, key);
}
const Tutorial* World::getClientTutorial(const std::string& key) const
{
    return world_lookup_detail::findRecord(tables_->clientTutorials_, key);
}
const CatacombImage* World::getCatacombImage(const std::string& key) const
{
    return world_lookup_detail::findRecord(tables_->catacombImages_, key);
}

// ---- Language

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

// ---- end of language

// --- The engine's root layer ------------------------------------------------

void World::setRootLayer(std::shared_ptr<cocos2d::CCNode> layer)
{
    data_->rootLayer = std::move(layer);
}

const std::shared_ptr<cocos2d::CCNode>& World::rootLayer() const
{
    return data_->rootLayer;
}

void World::setConnectionKeeper(std::unique_ptr<ConnectionKeeper> keeper)
{
    data_->connectionKeeper = std::move(keeper);
}

ConnectionKeeper* World::connectionKeeper() const { return data_->connectionKeeper.get(); }

void World::deleteConnectionKeeper() { data_->connectionKeeper.reset(); }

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
    if (auto gui = data_->mainGui)
        gui->onTouchBegan(touches);
    world_input_detail::announce(Evt::TouchesBegan, touches);
}

void World::touchesMoved(const cocos2d::CCTouchSet& touches)
{
    if (touches.empty())
        return;
    data_->lastTouch = world_input_detail::toScene(*touches.begin());
    if (auto gui = data_->mainGui)
        gui->onTouchMoved(touches);
    world_input_detail::announce(Evt::Touches, touches);
}

void World::touchesEnded(const cocos2d::CCTouchSet& touches)
{
    if (touches.empty())
        return;
    data_->lastTouch = world_input_detail::toScene(*touches.begin());
    if (auto gui = data_->mainGui)
        gui->onTouchEnded(touches);
    world_input_detail::announce(Evt::TouchesEnded, touches);
}

void World::mouseMoved(const cocos2d::CCTouchPtr& touch)
{
    if (!touch)
        return;
    data_->lastHover = world_input_detail::toScene(touch);
    if (auto gui = data_->mainGui)
        gui->onMouseMoved(touch);
}

void World::mouseWheel(const cocos2d::CCTouchPtr& touch)
{
    if (auto gui = data_->mainGui; gui && touch)
        gui->onMouseWheel(touch);
}

const cocos2d::CCPoint& World::lastTouchPosition() const
{
    return data_->lastTouch;
}

const cocos2d::CCPoint& World::lastHoverPosition() const
{
    return data_->lastHover;
}
// ---- Named constants and farm bots

const World::AreaBotsIndex& World::getAreaBotsIndex() const { return tables_->areaBotsIndex; }
void World::setAreaBotsIndex(AreaBotsIndex index) { tables_->areaBotsIndex = std::move(index); }

int32_t World::getEnumValue(const std::string& group, const std::string& name) const
{
    // The dragon form's slot masks live in its settings, not in "enum".
    if (group == "dragonformSlotMask") {
        const AmfMap<int32_t>& masks = tables_->dragonformSettings_.slotMask();
        auto v = masks.find(name);
        return v == masks.end() ? 0 : v->second;
    }
    const AmfMap<AmfMap<int32_t>>& table = tables_->enum_;
    auto g = table.find(group);
    if (g == table.end())
        return 0;
    auto v = g->second.find(name);
    return v == g->second.end() ? 0 : v->second;
}

void World::getFarmBotsOfFarmPoint(const FarmPoint& point, std::vector<FarmBot>& bots) const
{
    const WorldData& d = *tables_;
    auto area = d.areaBotsIndex.find(point.areaId());
    if (area != d.areaBotsIndex.end()) {
        for (const auto& entry : d.farmBots_) {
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

// ---- end of named constants and farm bots

const std::shared_ptr<MainGUI>& World::getMainGui() const
{
    return data_->mainGui;
}

void World::setMainGui(std::shared_ptr<MainGUI> gui)
{
    data_->mainGui = std::move(gui);
}

void hideKeyboard()
{
    cocos2d::CCIMEDispatcher::sharedDispatcher()->detachCurrentDelegate();
}
