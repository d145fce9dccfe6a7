#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "swf/script/smart_ptr.h"

namespace cocos2d {
class CCData;
class CCTexture2D;
} // namespace cocos2d
namespace gameswf {
class character;
class movie_def_impl;
class player;
class root;
} // namespace gameswf
class SwfTimelineIndex;

// One parsed movie shared by everything that shows its address: the movie
// (kept in the library of the definition's own player), the engine textures
// of its bitmaps, the first root made from it and the table of symbol paths
// (a class name, then frame labels and instance names separated by dots)
// that game code uses to find named parts of the class-linked symbols.
class TSWFDefinition : public std::enable_shared_from_this<TSWFDefinition> {
public:
    struct SymbolInfo {
        uint32_t characterId = 0;
        int32_t depth = 0;
        // m00, m01, m02, m10, m11, m12; m02 and m12 in twips.
        float matrix[6] = {1, 0, 0, 0, 1, 0};
    };
    using ClassList = std::vector<std::pair<int, std::string>>;

    TSWFDefinition();
    explicit TSWFDefinition(std::string url);
    ~TSWFDefinition();
    TSWFDefinition(const TSWFDefinition&) = delete;
    TSWFDefinition& operator=(const TSWFDefinition&) = delete;

    // Makes the engine textures of the movie's bitmaps and the symbol table,
    // once; a definition not owned by a shared pointer throws
    // std::bad_weak_ptr. Nothing for a definition without a movie.
    void prepare();
    // Adds the names of the direct children of the symbol path prefix.
    void findSymbolsWithPrefix(const std::string& prefix, std::set<std::string>& out) const;
    // Enters the display list of the character under the prefix, recursing
    // into sprites (at each of their frame labels when they have labels).
    void collectSymbols(gameswf::character* character, const std::string& prefix);

    // The movie's (character id, class name) pairs of SymbolClass in the
    // table's order; read once the movie has loaded, empty before.
    const ClassList& symbolClasses();
    // The frame labels of a sprite the movie defines, in file order.
    const std::vector<std::string>& labelsOfSprite(int characterId) const;

    // The movie has finished its background parse (or failed it).
    bool isLoadComplete() const;
    // No movie, or its file was not a readable movie (not even one frame).
    bool isFailed() const;
    bool isPrepared() const;

    // The movie's file, read for its labels and symbol classes once the
    // movie has loaded and then let go.
    void keepBytesForIndex(std::shared_ptr<cocos2d::CCData> data);

    std::string url;
    gameswf::movie_def_impl* movie = nullptr;
    std::vector<std::shared_ptr<cocos2d::CCTexture2D>> textures;
    gameswf::smart_ptr<gameswf::player> player;
    gameswf::smart_ptr<gameswf::root> root;
    std::map<std::string, SymbolInfo> symbols;

private:
    void addSymbol(const std::string& key, const gameswf::character* character);
    void collectAtLabels(gameswf::character* character, const std::string& name, const std::string& prefix);

    std::shared_ptr<cocos2d::CCData> bytes_;
    std::shared_ptr<const SwfTimelineIndex> index_;
    ClassList classes_;
    bool classesRead_ = false;
};
