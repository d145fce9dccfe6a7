#pragma once

#include <memory>
#include <string>

#include "swf/script/smart_ptr.h"

namespace cocos2d {
class CCTexture2D;
}
namespace gameswf {
class character;
class player;
class root;
class sprite_instance;
} // namespace gameswf
class TSWFDefinition;

// One playing instance of a definition: a root of its own whose movie shows,
// at depth 1, a class-linked symbol, a named child of one or an entry of the
// symbol table, with the placement data that callers lay their node out by.
class TSWFAnimation {
public:
    // The host plays every movie at this rate.
    static constexpr float FrameRate = 31.0f;

    static std::shared_ptr<TSWFAnimation> create(const std::shared_ptr<TSWFDefinition>& definition);
    static std::shared_ptr<TSWFAnimation> create(std::shared_ptr<TSWFDefinition>&& definition);

    explicit TSWFAnimation(std::shared_ptr<TSWFDefinition> definition);
    ~TSWFAnimation();
    TSWFAnimation(const TSWFAnimation&) = delete;
    TSWFAnimation& operator=(const TSWFAnimation&) = delete;

    // Places the symbol the movie's SymbolClass table links to the class
    // name; the one already placed under that name stays unless forced.
    bool placeClassSymbol(const std::string& name, bool force, bool bind);
    // Places a fresh instance of the first child of the sprite with the
    // instance name, centred on the movie's frame.
    bool showChildSymbol(gameswf::character* sprite, const std::string& name, bool bind);
    bool showChildOfShown(const std::string& name, bool bind);
    // Places the character of a symbol-table path, centred.
    bool showExportedSymbol(const std::string& path);
    void bindChildren(gameswf::sprite_instance* sprite);
    // Measures the shown object again after its state changed (callers use
    // it after play); nothing without a shown object.
    void setButtonState(int state);
    // The cached engine texture of the bitmap that fills a shape instance.
    std::shared_ptr<cocos2d::CCTexture2D> textureOfShape(gameswf::character* character) const;
    // The picture of a part of a class-linked symbol: the bitmap filling the
    // first shape of the child (or grandchild); empty when anything on the
    // way is missing or the definition has gone.
    static std::shared_ptr<cocos2d::CCTexture2D> textureOfSymbol(const std::weak_ptr<TSWFDefinition>& definition,
                                                                 const std::string& className,
                                                                 const std::string& childName,
                                                                 const std::string& subChildName);

    gameswf::sprite_instance* getRootMovie() const;
    // The movie's frame in whole pixels.
    int movieWidth() const;
    int movieHeight() const;

    gameswf::smart_ptr<gameswf::sprite_instance> symbolInstance;
    std::string className;
    gameswf::smart_ptr<gameswf::character> shown;
    bool finished = false;
    int32_t depth = 0;
    float size[2] = {0, 0};
    float offset[2] = {0, 0};
    float position[2] = {0, 0};
    gameswf::smart_ptr<gameswf::player> player;
    gameswf::smart_ptr<gameswf::root> root;
    float scale[2] = {1, 1};
    std::shared_ptr<TSWFDefinition> definition;
    // a, b, c, d, tx, ty (translation in pixels).
    float transform[6] = {1, 0, 0, 1, 0, 0};
    // m00, m01, m02, m10, m11, m12 (translation in twips).
    float matrix[6] = {1, 0, 0, 0, 1, 0};

private:
    void bindChildrenAtDepth(gameswf::sprite_instance* sprite, int level);
    void takeSourceMatrix(const float m[6]);
    bool placeCentred(int characterId, int32_t sourceDepth, uint16_t clipDepth, uint8_t blendMode);
    void measureShown();
};
