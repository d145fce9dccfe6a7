#include "swf/TAnimationsManager.h"

#include <SDL.h>

#include <climits>
#include <cstdlib>

#include "core/Model.h"
#include "engine/CCData.h"
#include "engine/CCFileUtils.h"
#include "resources/ResourceManager.h"
#include "swf/DefinitionReiniter.h"
#include "swf/character_def.h"
#include "swf/display/sprite_instance.h"
#include "swf/glyph_provider_tu.h"
#include "swf/movie_def_impl.h"
#include "swf/render_handler_ogles.h"
#include "swf/script/player.h"
#include "swf/swf_file.h"
#include "swf/swf_string.h"
#include "swf/tag_loader.h"

namespace tanimationsmanager_detail {

// Never destroyed itself: World's destructor, which runs at program exit in
// any order with this file's statics, releases the environment through it.
std::shared_ptr<TAnimationsManager>& holder()
{
    static auto* manager = new std::shared_ptr<TAnimationsManager>;
    return *manager;
}

// One player lives as long as the process: the engine empties its
// process-wide tables when the last player goes, and at exit, where World's
// destructor releases the environment, those tables may already be gone.
void keepOnePlayerForTheProcess()
{
    static gameswf::player* const keeper = [] {
        auto* p = new gameswf::player();
        p->add_ref();
        return p;
    }();
    (void)keeper;
}

void releaseAtExit() { holder().reset(); }

bool fileExists(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

// A relative path that stays below the folder it is resolved in.
bool isContainedRelativePath(const std::string& path)
{
    if (path.empty() || path[0] == '/' || path[0] == '\\')
        return false;
    if (path.find(':') != std::string::npos || path.find('\\') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2)
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace tanimationsmanager_detail

gameswf::swf_file* openFileForReading(const char* path)
{
    namespace d = tanimationsmanager_detail;
    const std::string relative = path ? path : "";
    if (d::isContainedRelativePath(relative)) {
        for (const std::string& folder : {cocos2d::getResourceRoot(), cocos2d::getWritablePath() + "cache"}) {
            if (folder.empty())
                continue;
            const std::string full = folder.back() == '/' ? folder + relative : folder + "/" + relative;
            if (d::fileExists(full))
                return new gameswf::swf_file(full.c_str(), "rb");
        }
    }
    // An empty name never opens: the source carries error 1.
    return new gameswf::swf_file("", "rb");
}

TAnimationsManager::TAnimationsManager() = default;

TAnimationsManager::~TAnimationsManager()
{
    if (gameswf::s_render_handler == renderHandler)
        gameswf::s_render_handler = nullptr;
    delete renderHandler;
    renderHandler = nullptr;
    if (gameswf::get_file_opener() == &openFileForReading)
        gameswf::register_file_opener_callback(nullptr);
    if (glyphProvider_) {
        if (gameswf::get_glyph_provider() == glyphProvider_)
            gameswf::set_glyph_provider(nullptr);
        glyphProvider_->drop_ref();
        glyphProvider_ = nullptr;
    }
    reiniters.clear();
    definitions.clear();
    player = nullptr;
}

const std::shared_ptr<TAnimationsManager>& TAnimationsManager::instance()
{
    auto& manager = tanimationsmanager_detail::holder();
    if (!manager) {
        tanimationsmanager_detail::keepOnePlayerForTheProcess();
        auto created = std::make_shared<TAnimationsManager>();
        created->player = new gameswf::player();
        created->player->set_catch_up_frames(true);
        gameswf::register_file_opener_callback(&openFileForReading);
        gameswf::install_clip_makers();
        created->renderHandler = new gameswf::render_handler_ogles();
        gameswf::s_render_handler = created->renderHandler;
        // The provider keeps its own coverage buffers of the two sizes.
        created->glyphProvider_ = new gameswf::glyph_provider_tu();
        created->glyphProvider_->add_ref();
        gameswf::set_glyph_provider(created->glyphProvider_);
        created->prepareRenderer();
        created->renderHandler->set_smoothing(true);
        manager = std::move(created);
        // The engine's process-wide holders (the glyph provider's among
        // them) are made on first use, after World: their destructors run
        // before World's, which would release the environment too late. An
        // exit handler registered now runs before them.
        static const bool releasedAtExit = std::atexit(&tanimationsmanager_detail::releaseAtExit) == 0;
        (void)releasedAtExit;
    }
    return manager;
}

void TAnimationsManager::release() { tanimationsmanager_detail::holder().reset(); }

void TAnimationsManager::prepareRenderer()
{
    // The GL limits are read from the current context: without one they
    // would be recorded as zero for the rest of the process.
    if (rendererPrepared_ || !renderHandler || !SDL_GL_GetCurrentContext())
        return;
    rendererPrepared_ = true;
    renderHandler->prepare();
}

TAnimationsManager::DefinitionPtr TAnimationsManager::createDefinition(const std::string& url,
                                                                       const std::shared_ptr<cocos2d::CCData>& data)
{
    auto found = definitions.find(url);
    if (found != definitions.end() && found->second)
        return found->second;

    auto definition = std::make_shared<TSWFDefinition>(url);
    definition->player = new gameswf::player();
    definition->player->set_catch_up_frames(true);
    const gameswf::swf_string key(url.c_str());
    gameswf::character_def* entry = definition->player->find_definition(key);
    if (!entry || !entry->is_instance_of(gameswf::character_def::CHARACTER_DEFINITION)) {
        entry = nullptr;
        if (gameswf::get_file_opener()) {
            // Bytes beyond what a memory source can address read as a file
            // that is not a movie.
            const bool usable = data && data->bytes && data->size <= uint64_t(INT_MAX);
            gameswf::swf_file* file = gameswf::swf_file::open_memory_copy(usable ? data->bytes : nullptr,
                                                                          usable ? int(data->size) : 0);
            gameswf::register_standard_tag_loaders();
            gameswf::smart_ptr<gameswf::movie_def_impl> movie(
                new gameswf::movie_def_impl(definition->player.get()));
            movie->set_url(key);
            definition->player->add_definition(key, movie.get());
            if (usable)
                definition->keepBytesForIndex(data);
            movie->read(file);
            entry = movie.get();
        }
    }
    definition->movie = dynamic_cast<gameswf::movie_def_impl*>(entry);
    definitions[url] = definition;
    return definition;
}

void TAnimationsManager::dropUnused()
{
    for (auto it = definitions.begin(); it != definitions.end();) {
        if (it->second && it->second.use_count() == 1)
            it = definitions.erase(it);
        else
            ++it;
    }
}

void TAnimationsManager::update()
{
    dropUnused();
    for (auto& reiniter : reiniters) {
        if (!reiniter->active || !reiniter->definition || !reiniter->dataArrived)
            continue;
        gameswf::movie_def_impl* movie = reiniter->definition->movie;
        if (!movie) {
            reiniter->active = false;
            continue;
        }
        // The new bitmaps are uploaded only once the reload pass has ended.
        if (!movie->is_load_complete())
            continue;
        reiniter->dataArrived = false;
        if (!movie->textures_created.load()) {
            if (renderHandler)
                renderHandler->reload_textures(movie);
            movie->textures_created.store(true);
        }
        reiniter->active = false;
    }
    reiniters.remove_if([](const std::shared_ptr<DefinitionReiniter>& r) { return !r->active; });
}

void TAnimationsManager::reinitDefinitions()
{
    dropUnused();
    reiniters.clear();
    for (const auto& entry : definitions) {
        if (!entry.second)
            continue;
        auto reiniter = std::make_shared<DefinitionReiniter>(entry.second);
        Model::instance()->addListener(Evt::ResourceLoaded, reiniter.get());
        ResourceManager::instance().readFile(entry.second->url, ResourceManager::needBytes());
        reiniters.push_back(std::move(reiniter));
    }
}

void TAnimationsManager::clear()
{
    definitions.clear();
    reiniters.clear();
}
