#pragma once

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

    World(const World&) = delete;
    World& operator=(const World&) = delete;

private:
    World();
    ~World();

    struct Data;
    std::unique_ptr<Data> data_;
};
