#pragma once

// Movies for the host classes: served over HTTP on 127.0.0.1 to the
// process-wide resource manager, or handed to the environment as bytes.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/Dispatcher.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "engine/CCData.h"
#include "network/VeskuServer.h"
#include "resources/ResourceManager.h"
#include "support/LoopbackHttp.h"
#include "swf/TAnimationsManager.h"
#include "swf/TSWFDefinition.h"
#include "swf/movie_def_impl.h"
#include "swf/display/generic_character.h"
#include "swf/display/sprite_instance.h"
#include "swf/render_handler_ogles.h"
#include "swf/swf_file.h"
#include "swf/tag_loader.h"
#include "SwfWriter/SwfMovie.h"

namespace swf_host_support {

using Bytes = std::vector<uint8_t>;

// Other tests of the program install openers, render handlers and
// instance makers of their own (and clear them): the environment's are put
// back.
inline void useEnvironment()
{
    const auto& manager = TAnimationsManager::instance();
    gameswf::register_file_opener_callback(&openFileForReading);
    gameswf::s_render_handler = manager->renderHandler;
    gameswf::install_clip_makers();
    gameswf::generic_character::install_instance_maker();
    // Installs the display objects' view of shapes again (a loader already
    // registered stays).
    gameswf::register_shape_tag_loaders();
}

// The frame step's order: main-thread posts, finished reads, model events.
inline void frame()
{
    Vesku::Thread::Dispatcher::instance().runPending();
    ResourceManager::instance().notifyFinishedOperations();
    Model::instance()->dispatchQueuedEvents();
}

// Runs frames until done (false when it never happens: the test fails
// instead of hanging).
inline bool pumpUntil(const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline void pumpFor(std::chrono::milliseconds d)
{
    const auto end = std::chrono::steady_clock::now() + d;
    while (std::chrono::steady_clock::now() < end) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Serves files by path (the query ignored) as the game domain; 404 for
// other paths. Counts the requests of each target (path and query).
class MovieServer {
public:
    MovieServer()
        : server_([this](const testsupport::HttpRequest& request, testsupport::HttpExchange& exchange) {
              const std::string path = request.target.substr(0, request.target.find('?'));
              std::string body;
              bool found = false;
              {
                  std::lock_guard<std::mutex> lock(mutex_);
                  ++requests_[request.target];
                  auto it = files_.find(path);
                  if (it != files_.end()) {
                      body.assign(it->second.begin(), it->second.end());
                      found = true;
                  }
              }
              exchange.respond(found ? 200 : 404, found ? body : std::string("missing"));
          })
    {
        auto& vesku = VeskuServer::instance();
        vesku.entryRecord = core::Amf::makeArray();
        vesku.entryRecord["game_domain"] = core::Amf(server_.url(""));
        vesku.entryRecord["info_domain"] = core::Amf(server_.url(""));
    }
    ~MovieServer()
    {
        // Late completions of this server's reads go nowhere.
        pumpFor(std::chrono::milliseconds(20));
        VeskuServer::instance().entryRecord = core::Amf();
    }
    void serve(const std::string& path, const Bytes& bytes)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        files_[path] = bytes;
    }
    int requests(const std::string& target)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = requests_.find(target);
        return it == requests_.end() ? 0 : it->second;
    }

private:
    std::mutex mutex_;
    std::map<std::string, Bytes> files_;
    std::map<std::string, int> requests_;
    testsupport::HttpTestServer server_;
};

// A 64 x 40 movie whose class "Loc" holds "back": a sprite of a shape
// filled with a JPEG picture of one colour.
inline Bytes jpegBackMovie(const swfwriter::Rgba& colour)
{
    swfwriter::Movie m;
    m.setFrameSize(swfwriter::Rect::pixels(0, 0, 64, 40));
    const uint16_t bitmap = m.defineBitsJpeg2(swfwriter::Image::filled(32, 20, colour));
    const uint16_t shape = m.defineBitmapRectangle(swfwriter::Rect::pixels(0, 0, 64, 40), bitmap, 32, 20);
    const uint16_t back = m.defineSpriteOf(shape);
    swfwriter::Timeline loc;
    swfwriter::Placement p;
    p.characterId = back;
    p.name = "back";
    loc.placeObject2(p);
    loc.showFrame();
    const uint16_t locId = m.defineSprite(loc);
    m.symbolClass({{locId, "Loc"}});
    m.showFrame();
    return m.bytes();
}

// A cached definition of the bytes, parsed to its end (and prepared when
// asked).
inline std::shared_ptr<TSWFDefinition> definitionOf(const std::string& url, const Bytes& bytes, bool prepare = true)
{
    auto data = cocos2d::CCData::copyOf(bytes.data(), bytes.size());
    auto definition = TAnimationsManager::instance()->createDefinition(url, data);
    if (definition->movie)
        definition->movie->wait_until_loaded(60000);
    if (prepare)
        definition->prepare();
    return definition;
}

} // namespace swf_host_support
