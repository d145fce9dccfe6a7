#include "data/World.h"

#include "engine/CCIMEDispatcher.h"
#include "screens/main/GameHooks.h"
#include "screens/main/MainGUI.h"

#include <algorithm>

#include "data/TableReleaser.h"
#include "data/WorldData.h"
#include "data/LoadController.h"

#include "core/Model.h"
#include "core/NamedColors.h"
#include "data/WorldExpressionModels.h"
#include "data/WorldExpressionTables.h"
#include "data/SessionHooks.h"
#include "core/Updater.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCNode.h"
#include "engine/GLView.h"
#include "network/BackgroundDownloader.h"
#include "network/ConnectionKeeper.h"
#include "app/Dispatcher.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "app/LocalSettings.h"
#include "app/PlatformServices.h"
#include "features/bank/PaymentProducts.h"
#include "resources/BackgroundTasks.h"
#include "resources/ResourceManager.h"
#include "resources/FileCache.h"
#include "resources/TextureUtils.h"
#include "app/IntroVideos.h"
#include "data/LoadFileInfo.h"
#include "data/loaders/AmfLoader.h"
#include "data/loaders/CompareDataFilesLoader.h"
#include "data/loaders/ConfigLoader.h"
#include "data/loaders/DataFilesLoader.h"
#include "data/loaders/ForegroundFilesLoader.h"
#include "data/loaders/GuiParticlesPreloader.h"
#include "data/loaders/LocaleAtlasPreloader.h"
#include "data/loaders/SettingsLoader.h"
#include "data/AmfRecord.h"
#include "protocol/ServerEventCode.h"
#include "protocol/SmallReplies.h"
#include "resources/BundleFiles.h"
#include "resources/URI.h"
#include "engine/CCFileUtils.h"
#include "app/Locale.h"
#include "app/MainLayer.h"
#include "media/Audio.h"
#include "features/misc/LogRecordsProvider.h"
#include "features/misc/LogWindow.h"
#include "engine/CCVideoSprite.h"
#include "gui/windows/GUIAlert.h"
#include "location/GUIMainArea.h"
#include "location/GUIMainAreaFrame.h"
#include "media/MP_Device_WRAP.h"
#include "media/MP_Manager.h"
#include "screens/login/PendingCalls.h"
#include "features/quests/TutorialManager.h"
#include "fight/SeaFightModel.h"
#include "fight/CommandsManager.h"
#include "fight/model/FightModel.h"
#include "media/BinaryBattleManager.h"
#include "media/ParticlesEffects.h"
#include "media/SkeletonAnimationManager.h"
#include "media/SkeletonDecorationManager.h"
#include "network/ScriptClient.h"
#include "network/ShardList.h"
#include "swf/TAnimationsManager.h"

#include <utility>

struct World::Data {
    int32_t loginPhase = 0;
    int32_t sessionRestarted = 0;
    float phaseTimer1 = 0.0f;
    float phaseTimer2 = 0.0f;
    bool pendingTranslationSet = false;
    std::shared_ptr<cocos2d::CCNode> rootLayer;
    std::unique_ptr<ConnectionKeeper> connectionKeeper;
    cocos2d::CCPoint lastTouch;
    std::shared_ptr<MainGUI> mainGui;
    std::shared_ptr<ParticlesEffects> particlesLayer;
    std::shared_ptr<LogRecordsProvider> logRecords;
    std::shared_ptr<Modules::Log::Window> logWindow;
    std::unique_ptr<MP_Device_WRAP> particleDevice;
    std::weak_ptr<LoadViewInterface> loginLoadView;
    bool particlesQueued = false;
    std::optional<std::string> previousLocaleAtlasLang;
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
    // The hubs that the session's windows leave on their way out exist
    // before World, so they are destroyed after it at program exit.
    Model* model = Model::instance();
    Updater::instance();
    data_->logRecords = std::make_shared<LogRecordsProvider>();
    model->addListener(Evt::LogRecord, data_->logRecords.get());
    ResourceManager::instance();
    data_->connectionKeeper.reset(new ConnectionKeeper);
    ConnectionKeeper::setReturnToLogin([] { World::instance().resetSession(); });
    // Formulas of the static data read the game through these.
    static const WorldExpressionTables tablesHook;
    static const WorldExpressionModels modelsHook;
    setExpressionTables(&tablesHook);
    setExpressionModels(&modelsHook);
    installSessionHooks();
    setClientColorsSource([] {
        std::vector<std::pair<std::string, uint32_t>> colors;
        for (const auto& entry : World::instance().getClientColors())
            colors.emplace_back(entry.first,
                                entry.second.amfRecord().get<HtmlColor>(ClientColor::Field::color).value);
        return colors;
    });
    cocos2d::GLView::setRootLayerSource([] { return World::instance().rootLayer(); });
    // The toolkit's host, the translation and the entry record.
    installGameHooks();
    if (cocos2d::getWritablePath().empty())
        cocos2d::initWritablePaths();
    setGameLoadCount(getGameLoadCount());
    loadTranslationAtStart();
    model->addListener(Evt::ServerEvent, this);
    model->addListener(Evt::PlayEffect, this);
}

World::~World()
{
    clearGameHooks();
    TAnimationsManager::release();
    data_->connectionKeeper.reset();
    user_.reset();
    if (auto window = std::move(data_->logWindow)) {
        window->unsubscribeAll();
        if (cocos2d::CCNode* parent = window->getParent())
            parent->removeChild(window);
    }
    // The main window's widgets reach the window through getMainGui while it
    // is taken apart: the slot is empty before the window goes.
    releaseMainGui();
    if (auto layer = std::move(data_->particlesLayer)) {
        layer->unsubscribeAll();
        layer->removeAllChildren();
    }
    data_->rootLayer.reset();
    if (data_->logRecords) {
        data_->logRecords->unsubscribeAll();
        data_->logRecords.reset();
    }
    if (auto device = std::move(data_->particleDevice)) {
        device->destroy();
        device.reset();
        MP_Manager::instance().closeFiles();
    }
    data_->particlesQueued = false;
    unsubscribeAll();
    setExpressionTables(nullptr);
    setExpressionModels(nullptr);
    setClientColorsSource(nullptr);
    cocos2d::GLView::setRootLayerSource(nullptr);
}

void World::update(float dt)
{
    // Work other threads handed over, then the resource worker's finished
    // operations (at most 100 a frame, within the frame budget) and one
    // background task result.
    Vesku::Thread::Dispatcher::instance().runPending();
    VeskuServer::instance().serverTime += dt;
    if (ResourceManager::exists())
        ResourceManager::instance().notifyFinishedOperations();
    BackgroundTasks::instance()->update(dt);
    Model::instance()->dispatchQueuedEvents();
    EventParams tick;
    tick["time"] = dt;
    Updater::instance()->dispatchEvent(Evt::Update, tick);
    CommandsManager::instance()->step(dt);
    updateAudio(dt);
    TAnimationsManager::instance()->update();
    Vesku::Network::BackgroundDownloader::instance().update(dt);
    runPhaseMachine(dt);
    runFinishedLoaders();
    removeUnusedTextures();
}

int32_t World::loginPhase() const { return data_->loginPhase; }

void World::runPhaseMachine(float dt)
{
    cocos2d::GLView& view = cocos2d::GLView::sharedView();
    switch (data_->loginPhase) {
    case 1:
        // The video node has no decoder and never plays, so the logo phase
        // ends on the frame after it began.
        data_->phaseTimer1 += dt;
        if (data_->mainGui)
            data_->mainGui->showLoginScreenImage(true);
        stopMusic();
        data_->loginPhase = 2;
        view.removeBackgroundVideo();
        // The launch splash sits in front of everything on the root layer.
        if (auto director = cocos2d::CCDirector::sharedDirector())
            if (auto layer = std::dynamic_pointer_cast<MainLayer>(director->runningScene()))
                layer->removeBackground();
        break;
    case 2:
        data_->phaseTimer2 += dt;
        if (!data_->mainGui || tables_->startupLoader)
            break;
        data_->mainGui->setState(MainGUI::StateLogin);
        data_->loginPhase = 3;
        break;
    case 4:
        view.removeBackgroundNode();
        stopMusic();
        data_->loginPhase = 5;
        break;
    default:
        break;
    }
}

void World::runFinishedLoaders()
{
    if (tables_->startupLoader && tables_->startupLoader->isFinished()) {
        setStartupLoader(nullptr);
        createMainGui();
    }
    if (tables_->dataLoader && tables_->dataLoader->isFinished() && !tables_->enterOnHold)
        runEnterSequence();
}

void World::runEnterSequence()
{
    setDataLoader(nullptr);
    if (data_->pendingTranslationSet) {
        tables_->translation_ = std::move(tables_->pendingTranslation);
        tables_->pendingTranslation = AmfMap<std::string>();
        data_->pendingTranslationSet = false;
    }
    setGameLoadCount(getGameLoadCount() + 1);
    VeskuServer& server = VeskuServer::instance();
    const core::Amf& lang = std::as_const(server.entryRecord)["lang"];
    if (lang.isString())
        languageData_->languageOverride = lang.toString();
    else
        languageData_->languageOverride.reset();
    Vesku::Shard::Default::renew(languageData_->languageOverride.value_or(getClientLanguage()));
    if (ResourceManager::exists())
        ResourceManager::instance().fileCache().save();
    data_->loginPhase = 4;
    const int32_t kind = user_ ? user_->getKind() : -1;
    user_.reset(new UserVO);
    if (kind > 0)
        user_->setKind(kind);
    buildOffersIndex();
    data_->previousLocaleAtlasLang.reset();
    if (data_->mainGui)
        data_->mainGui->setState(MainGUI::StateLocation);
    server.enter();
    clearDockBadge();
    if (data_->connectionKeeper && data_->connectionKeeper->state == ConnectionKeeper::Idle)
        data_->connectionKeeper->onConnected();
    resetPaymentProducts();
}

void World::resetPaymentProducts()
{
    PaymentProducts& products = PaymentProducts::instance();
    products.products.clear();
    products.state = 1;
    const int32_t osx = getEnumValue("platform", "osx");
    std::vector<std::string> ids;
    for (const auto& entry : tables_->mobilePayments_) {
        const Payment& payment = entry.second;
        if (payment.platform() == osx && payment.moneyType() != 0)
            ids.push_back(payment.bundleId());
    }
    EventParams params;
    params["success"] = false;
    Model::instance()->queueEvent(Evt::PaymentProductsLoaded, params);
    for (const std::string& id : ids)
        if (!products.products.count(id))
            products.products[id].productId = id;
}

void World::createMainGui()
{
    if (data_->sessionRestarted == 1) {
        if (data_->mainGui)
            data_->mainGui->showLoginScreenImage(true);
        stopMusic();
        if (data_->mainGui)
            data_->mainGui->setState(MainGUI::StateLogin);
    } else if (data_->sessionRestarted == 0) {
        if (data_->loginPhase == 0) {
            data_->loginPhase = 1;
            loadIntroVideoList();
            showStartVideoNode();
        }
        if (!data_->particlesLayer) {
            data_->particlesLayer = ParticlesEffects::create();
            Model::instance()->addListener(Evt::EffectState, data_->particlesLayer.get());
            if (data_->rootLayer)
                data_->rootLayer->addChild(data_->particlesLayer, 1);
        }
        if (!data_->mainGui) {
            data_->mainGui = MainGUI::create();
            if (data_->rootLayer && data_->mainGui)
                data_->rootLayer->addChild(data_->mainGui, 0);
        }
        if (data_->mainGui)
            data_->mainGui->setState(MainGUI::StateLoadLogin);
    }
    if (!data_->logWindow) {
        cocos2d::CCSize size;
        if (data_->rootLayer)
            size = data_->rootLayer->getContentSize();
        data_->logWindow = Modules::Log::Window::create(int32_t(size.width), int32_t(size.height), data_->logRecords);
        Model::instance()->addListener(Evt::LogRecord, data_->logWindow.get());
        Model::instance()->addListener(Evt::ToggleLogWindow, data_->logWindow.get());
        if (data_->rootLayer)
            data_->rootLayer->addChild(data_->logWindow, 99);
    }
}

void World::showStartVideoNode()
{
    cocos2d::GLView& view = cocos2d::GLView::sharedView();
    view.removeBackgroundVideo();
    auto video = cocos2d::CCVideoSprite::create();
    view.backgroundVideo = video;
    if (!video)
        return;
    const cocos2d::CCSize frame = view.getFrameSize();
    if (data_->rootLayer)
        data_->rootLayer->addChild(video, 99999);
    video->setPosition(cocos2d::CCPoint(frame.width / 2.0f, frame.height / 2.0f));
    // Covers the view; a node without a picture yet keeps its scale.
    const cocos2d::CCSize node = video->getContentSize();
    if (node.width > 0.0f && node.height > 0.0f)
        video->setScale(std::max(frame.width / node.width, frame.height / node.height));
}

void World::resetSession()
{
    // The keeper is replaced below: its open alert closes before the screen
    // is taken down, so none of its buttons outlives it.
    if (data_->connectionKeeper && data_->connectionKeeper->alertShown && data_->mainGui)
        if (const auto& alert = data_->mainGui->getAlert(); alert && alert->isOpen())
            alert->close();
    // Log-out ends the background download for good: a later log-in does not
    // resume the old session's queue.
    Vesku::Network::BackgroundDownloader::instance().finishSession();
    if (data_->mainGui)
        data_->mainGui->setState(MainGUI::StateTearDown);
    cocos2d::initWritablePaths();
    CommandsManager::instance()->clear();
    FightModel::instance().reset();
    TutorialManager::instance().reset();
    Modules::Login::discardPendingCalls();
    Vesku::Network::Logic::ScriptClient::destroyInstance();
    if (ResourceManager::exists())
        ResourceManager::instance().restartWorker();
    data_->connectionKeeper.reset(new ConnectionKeeper);
    VeskuServer::destroyInstance();
    BinaryBattleManager::instance()->clear();
    SkeletonDecorationManager::instance()->clear();
    SkeletonAnimationManager::instance()->clear();
    SeaFightModel::instance().reset();
    TAnimationsManager::instance()->clear();
    data_->previousLocaleAtlasLang.reset();
    WorldData& d = *tables_;
    d.timezoneOffset = 0;
    data_->phaseTimer1 = data_->phaseTimer2 = 0.0f;
    d.enterOnHold = false;
    user_.reset();
    d.settings_ = Settings();
    d.config = core::Amf();
    d.configLangs = AmfMap<std::string>();
    d.dragonSettings_ = DragonSettings();
    d.seaFightSettings_ = SeaFightSettings();
    d.fightSettings_ = FightSettings();
    resetStaticDataIndexes();
    if (data_->mainGui)
        if (const auto& frame = data_->mainGui->getMainAreaFrame(); frame && frame->getArea())
            frame->getArea()->resetMusic();
    loadIntroVideoList();
    data_->loginPhase = 3;
    data_->sessionRestarted = 1;
    createMainGui();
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

// Every setter but the translation's only replaces the table; the table it
// replaces is freed on the releasing thread.
#define TARVENOR_WORLD_TABLE_SET_LongMap(key, Name, Type)                          \
    void World::set##Name(StaticTableKind::LongMap<Type> table)                         \
    {                                                                              \
        std::swap(tables_->key##_, table);                                         \
        tableStored(tables_->key##_);                                              \
        TableReleaser::instance().releaseValue(std::move(table));                  \
    }
#define TARVENOR_WORLD_TABLE_SET_Map(key, Name, Type)                              \
    void World::set##Name(StaticTableKind::Map<Type> table)                         \
    {                                                                              \
        std::swap(tables_->key##_, table);                                         \
        tableStored(tables_->key##_);                                              \
        TableReleaser::instance().releaseValue(std::move(table));                  \
    }
#define TARVENOR_WORLD_TABLE_SET_One(key, Name, Type)                              \
    void World::set##Name(StaticTableKind::One<Type> table)                         \
    {                                                                              \
        std::swap(tables_->key##_, table);                                         \
        tableStored(tables_->key##_);                                              \
        TableReleaser::instance().releaseValue(std::move(table));                  \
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
    if (fileName.empty()) {
        tables_->translation_ = std::move(table);
    } else {
        tables_->pendingTranslation = std::move(table);
        data_->pendingTranslationSet = true;
    }
    // The list remembers only tables loaded from a file, and only once the
    // game server's enter record names the language.
    if (fileName.empty() || !VeskuServer::exists() || VeskuServer::instance().entryRecord.isUndefined())
        return;
    updateTranslationList(fileName);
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

cocos2d::CCPoint toWindowPixels(const cocos2d::CCTouchPtr& touch)
{
    auto director = cocos2d::CCDirector::sharedDirector();
    const cocos2d::GLView* view = director->getView();
    const float scale = view && view->contentScale >= 2.0f ? 2.0f : 1.0f;
    return director->convertToGL(cocos2d::CCPoint(scale * touch->position.x, scale * touch->position.y));
}

void announce(Evt code, const cocos2d::CCTouchSet& touches)
{
    EventParams params;
    params["touches"] = touches;
    Model::instance()->dispatchEvent(code, params);
}

} // namespace world_input_detail

void World::onTouchesBegan(const cocos2d::CCTouchSet& touches)
{
    if (!touches.empty() && *touches.begin())
        data_->lastTouch = world_input_detail::toWindowPixels(*touches.begin());
    const bool logTook = data_->logWindow && data_->logWindow->onTouchBegan(touches);
    if (auto gui = data_->mainGui; gui && !logTook)
        gui->onTouchBegan(touches);
    world_input_detail::announce(Evt::TouchesBegan, touches);
}

void World::onTouchesMoved(const cocos2d::CCTouchSet& touches)
{
    if (!touches.empty() && *touches.begin())
        data_->lastTouch = world_input_detail::toWindowPixels(*touches.begin());
    const bool logTook = data_->logWindow && data_->logWindow->onTouchMoved(touches);
    if (auto gui = data_->mainGui; gui && !logTook)
        gui->onTouchMoved(touches);
    world_input_detail::announce(Evt::Touches, touches);
}

void World::onTouchesEnded(const cocos2d::CCTouchSet& touches)
{
    if (!touches.empty() && *touches.begin())
        data_->lastTouch = world_input_detail::toWindowPixels(*touches.begin());
    const bool logTook = data_->logWindow && data_->logWindow->onTouchEnded(touches);
    if (auto gui = data_->mainGui; gui && !logTook)
        gui->onTouchEnded(touches);
    world_input_detail::announce(Evt::TouchesEnded, touches);
}

void World::onMouseMoved(const cocos2d::CCTouchPtr& touch)
{
    if (!touch)
        return;
    data_->lastTouch = world_input_detail::toWindowPixels(touch);
    const bool logTook = data_->logWindow && data_->logWindow->onMouseMoved(touch);
    if (auto gui = data_->mainGui; gui && !logTook)
        gui->onMouseMoved(touch);
}

void World::onMouseWheel(const cocos2d::CCTouchPtr& touch)
{
    if (!touch)
        return;
    const bool logTook = data_->logWindow && data_->logWindow->onMouseWheel(touch);
    if (auto gui = data_->mainGui; gui && !logTook)
        gui->onMouseWheel(touch);
}

const cocos2d::CCPoint& World::lastTouchLocation() const
{
    return data_->lastTouch;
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

const std::shared_ptr<ParticlesEffects>& World::particlesLayer() const { return data_->particlesLayer; }

void World::setParticlesLayer(std::shared_ptr<ParticlesEffects> layer) { data_->particlesLayer = std::move(layer); }

const std::shared_ptr<LogRecordsProvider>& World::logRecords() const { return data_->logRecords; }

const std::shared_ptr<Modules::Log::Window>& World::logWindow() const { return data_->logWindow; }

void World::setLogWindow(std::shared_ptr<Modules::Log::Window> window) { std::swap(data_->logWindow, window); }

void World::setParticleDevice(std::unique_ptr<MP_Device_WRAP> device) { data_->particleDevice = std::move(device); }

MP_Device_WRAP* World::particleDevice() const { return data_->particleDevice.get(); }

bool World::particlesQueued() const { return data_->particlesQueued; }

const std::optional<std::string>& World::previousLocaleAtlasLang() const { return data_->previousLocaleAtlasLang; }

void World::setMainGui(std::shared_ptr<MainGUI> gui)
{
    // The old window goes after the new one is in place (see releaseMainGui).
    std::swap(data_->mainGui, gui);
}

void World::releaseMainGui()
{
    std::shared_ptr<MainGUI> gui;
    gui.swap(data_->mainGui);
}

void hideKeyboard()
{
    cocos2d::CCIMEDispatcher::sharedDispatcher()->detachCurrentDelegate();
}

// ---- Server events and effects

void World::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    if (code == Evt::ServerEvent) {
        const std::shared_ptr<BaseEvent>* held = findAnyValue<std::shared_ptr<BaseEvent>>(params, "evt");
        if (!held || !*held)
            return;
        const std::shared_ptr<BaseEvent>& event = *held;
        if (event->code == static_cast<int32_t>(ServerEventCode::EnterReply)) {
            if (auto reply = std::dynamic_pointer_cast<EnterReply>(event)) {
                EventParams e;
                e["event"] = reply;
                Model::instance()->queueEvent(Evt::EnterReply, std::move(e));
            }
        } else if (event->code == static_cast<int32_t>(ServerEventCode::NewLogin)) {
            Model::instance()->queueEvent(Evt::NewLogin);
        }
        return;
    }
    if (code != Evt::PlayEffect || !data_->particlesLayer)
        return;
    const std::string* state = findAnyValue<std::string>(params, "state");
    const std::string* name = findAnyValue<std::string>(params, "name");
    if (!state || !name)
        return;
    if (*state != "play") {
        data_->particlesLayer->removeEffect(*name);
        return;
    }
    const bool* loop = findAnyValue<bool>(params, "loop");
    const int32_t* x = findAnyValue<int32_t>(params, "x");
    const int32_t* y = findAnyValue<int32_t>(params, "y");
    const float* scale = findAnyValue<float>(params, "scale");
    if (!loop || !x || !y || !scale)
        return;
    data_->particlesLayer->playEffect(*name, *loop, *x, *y, *scale);
}

// ---- The log-in's data load

void World::onLoginButton()
{
    std::vector<std::shared_ptr<LoadItemInterface>> steps;
    if (!data_->particlesQueued) {
        steps.push_back(std::make_shared<GuiParticlesPreloader>());
        data_->particlesQueued = true;
    }
    auto cachedList = std::make_shared<std::vector<LoadFileInfo>>();
    auto currentList = std::make_shared<std::vector<LoadFileInfo>>();
    auto compare =
        std::make_shared<CompareDataFilesLoader>(localizeText("Раскрываются небеса"), cachedList, currentList);
    steps.push_back(std::make_shared<ConfigLoader>(localizeText("Отступает Изначальный Хаос")));
    steps.push_back(std::make_shared<SettingsLoader>(localizeText("Разгораются светила"), compare));
    steps.push_back(std::make_shared<DataFilesLoader>(localizeText("Образуется твердь"), &cachedDataFilesUrl, cachedList));
    steps.push_back(std::make_shared<DataFilesLoader>(localizeText("Появляется вода"), &currentDataFilesUrl, currentList));
    // The comparison runs once both lists are in.
    steps.push_back(compare);
    steps.push_back(std::make_shared<AmfLoader>(localizeText("Мир обновляется")));
    if (tables_->promoVideoWanted)
        steps.push_back(std::make_shared<ForegroundFilesLoader>(localizeText("Мир наполняется светом"),
                                                                localizeText("Дождитесь, пока загрузится видео"),
                                                                localizeText("Загрузить видео позже")));
    const core::Amf& lang = std::as_const(VeskuServer::instance().entryRecord)["lang"];
    const std::string language = lang.isString() ? lang.toString() : std::string();
    if (!language.empty() && language != languageData_->localeLanguage) {
        steps.push_back(std::make_shared<LocaleAtlasPreloader>(language));
        data_->previousLocaleAtlasLang = languageData_->localeLanguage;
        languageData_->localeLanguage = language;
    }
    auto loader = std::make_shared<LoadController>();
    setDataLoader(loader);
    loader->load(steps, data_->loginLoadView.lock());
}

void World::setLoginLoadView(const std::shared_ptr<LoadViewInterface>& view) { data_->loginLoadView = view; }

// ---- Translation at start and the translation list

namespace world_translation_detail {

// The number of a "ux=<digits>" query; none for any other query.
std::optional<uint64_t> uxNumber(const std::string& query)
{
    if (query.size() < 4 || query.compare(0, 3, "ux=") != 0 || query.size() > 3 + 19)
        return std::nullopt;
    uint64_t n = 0;
    for (size_t i = 3; i < query.size(); ++i) {
        if (query[i] < '0' || query[i] > '9')
            return std::nullopt;
        n = n * 10 + uint64_t(query[i] - '0');
    }
    return n;
}

// Whether the stored location's table is older than the new one's: two
// "ux=" numbers compare as numbers, anything else byte by byte.
bool storedIsOlder(const std::string& storedQuery, const std::string& newQuery)
{
    const auto a = uxNumber(storedQuery);
    const auto b = uxNumber(newQuery);
    if (a && b)
        return *a < *b;
    return storedQuery < newQuery;
}

bool readWholeAmf(const std::string& path, core::Amf& value)
{
    if (path.empty())
        return false;
    const cocos2d::CCFileData bytes = cocos2d::readFileData(path);
    if (!bytes.getBytes() || bytes.getSize() == 0 || bytes.getSize() > uint64_t(INT32_MAX))
        return false;
    const int32_t length = int32_t(bytes.getSize());
    return value.decode(bytes.getBytes(), length) == length;
}

} // namespace world_translation_detail

std::string World::translationFileAtStart(const std::string& lang)
{
    std::string file;
    const auto list = readTranslationList();
    auto entry = list.find(lang);
    if (entry != list.end()) {
        const URI location(entry->second);
        file = ResourceManager::instance().fileCache().getCachedFilePath(location.path, location.query);
    }
    if (file.empty()) {
        auto shipped = defaultTranslationFile(lang);
        if (!shipped)
            shipped = defaultTranslationFile("en");
        if (shipped) {
            const std::string found = findBundleFile(shipped->first, shipped->second);
            if (!found.empty())
                file = cocos2d::fullPathForFilename(found);
        }
    }
    return file;
}

void World::loadTranslationAtStart()
{
    const std::string file = translationFileAtStart(getClientLanguage());
    core::Amf value;
    if (world_translation_detail::readWholeAmf(file, value))
        setTranslation(readAmfMap<std::string>(value));
}

void World::updateTranslationList(const std::string& source)
{
    const core::Amf& lang = std::as_const(VeskuServer::instance().entryRecord)["lang"];
    const std::string key = lang.toString();
    auto list = readTranslationList();
    auto entry = list.find(key);
    if (entry != list.end()) {
        if (!world_translation_detail::storedIsOlder(URI(entry->second).query, URI(source).query))
            return;
        entry->second = source;
    } else {
        list[key] = source;
    }
    std::vector<std::pair<std::string, std::string>> ordered(list.begin(), list.end());
    std::sort(ordered.begin(), ordered.end());
    core::Amf document = core::Amf::makeArray();
    for (const auto& member : ordered)
        document[member.first] = core::Amf(member.second);
    document.writeToFile(translationListPath());
}
