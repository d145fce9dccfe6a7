#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>

#include "swf/TSWFDefinition.h"
#include "swf/script/smart_ptr.h"

namespace cocos2d {
class CCData;
}
namespace gameswf {
class glyph_provider;
class player;
class render_handler_ogles;
class swf_file;
} // namespace gameswf
class DefinitionReiniter;

// The process-wide SWF environment: the render handler, the glyph provider,
// the file opener and a player, with the cache of parsed movies by address
// (so that everything showing one file shares one definition) and the
// bitmap reloads waiting for their files.
class TAnimationsManager {
public:
    using Definition = TSWFDefinition;
    using DefinitionPtr = std::shared_ptr<TSWFDefinition>;

    // Sizes of the glyph provider's two buffers.
    static constexpr size_t GlyphRenderBufferBytes = 36864;
    static constexpr size_t GlyphOutputBufferBytes = 16384;

    TAnimationsManager();
    ~TAnimationsManager();
    TAnimationsManager(const TAnimationsManager&) = delete;
    TAnimationsManager& operator=(const TAnimationsManager&) = delete;

    // The environment, created on first use; release() empties the
    // process-wide holder (the environment goes with its last holder).
    static const std::shared_ptr<TAnimationsManager>& instance();
    static void release();

    // The cached definition of the address, or a new one that starts
    // parsing the bytes on its loading thread (cached under the address).
    DefinitionPtr createDefinition(const std::string& url, const std::shared_ptr<cocos2d::CCData>& data);
    // The frame step: drops the definitions only the cache holds and
    // finishes the bitmap reloads whose movies have been read again.
    void update();
    // Reads the file of every definition still in use again and reloads the
    // definition's bitmaps from it.
    void reinitDefinitions();
    // Empties the cache and the reload list.
    void clear();

    // Makes the render handler ready for drawing (the GL limits it records)
    // once a GL context is current; later calls do nothing.
    void prepareRenderer();

    std::map<std::string, DefinitionPtr> definitions;
    std::list<std::shared_ptr<DefinitionReiniter>> reiniters;
    gameswf::render_handler_ogles* renderHandler = nullptr;
    gameswf::smart_ptr<gameswf::player> player;

private:
    void dropUnused();

    gameswf::glyph_provider* glyphProvider_ = nullptr;
    bool rendererPrepared_ = false;
};

// The player's file opener: a disk source for a relative path without ".."
// found under the bundle root or the cache folder; any other path (absolute,
// with a drive or a scheme, or leaving those folders) and a file that cannot
// be opened give a source with error 1 and no operations.
gameswf::swf_file* openFileForReading(const char* path);
