#pragma once

#include "engine/CCTouch.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace cocos2d {
class CCNode;
}

// The root object of the game: owns the static data store and the session's
// models, and runs the per-frame step. Reached only through instance().
class World {
public:
    static World& instance();

    // The per-frame step, with the frame's time in seconds.
    void update(float dt);

    // --- The engine's root layer (stored by the application's launch) ---
    void setRootLayer(std::shared_ptr<cocos2d::CCNode> layer);
    const std::shared_ptr<cocos2d::CCNode>& rootLayer() const;

    // --- Language and translations ---------------------------------------
    // The translation table: MD5 digest (32 lowercase hex digits) of a
    // Russian source text to its translation.
    const std::map<std::string, std::string>& getTranslation() const;
    void setTranslation(std::map<std::string, std::string> table);
    // When set, localized resource paths use it instead of the locale
    // language.
    const std::optional<std::string>& languageOverride() const;
    void setLanguageOverride(std::optional<std::string> language);
    // The locale language chosen at launch.
    const std::string& localeLanguage() const;
    void setLocaleLanguage(const std::string& language);
    // -----------------------------------------------------------------------

    // --- Pointer input from the root layer ---------------------------------
    // Each stores the first touch's position in scene coordinates and
    // announces the set on Model (349, 350, 351) at once.
    void touchesBegan(const cocos2d::CCTouchSet& touches);
    void touchesMoved(const cocos2d::CCTouchSet& touches);
    void touchesEnded(const cocos2d::CCTouchSet& touches);
    void mouseMoved(const cocos2d::CCTouchPtr& touch);
    void mouseWheel(const cocos2d::CCTouchPtr& touch);
    // The last pointer and hover positions, in scene coordinates.
    const cocos2d::CCPoint& lastTouchPosition() const;
    const cocos2d::CCPoint& lastHoverPosition() const;
    // -----------------------------------------------------------------------

    World(const World&) = delete;
    World& operator=(const World&) = delete;

private:
    World();
    ~World();

    struct Data;
    std::unique_ptr<Data> data_;
};
