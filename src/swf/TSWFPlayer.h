#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/CCNode.h"

class TSWFAnimation;
class TSWFDefinition;

// The scene node that shows a TSWFAnimation: it advances the animation's
// root by the engine's tick and draws it with its own blending, tint and
// bitmap-quad settings. The movie's frame maps onto the node's -1..1
// square, which the node's scale makes the movie's pixel size.
class TSWFPlayer : public cocos2d::CCNode {
public:
    // An empty pointer when the class, the child or the label is missing.
    static std::shared_ptr<TSWFPlayer> create(const std::shared_ptr<TSWFDefinition>& definition,
                                              const std::string& className, const std::string& symbolName,
                                              const std::string& label);
    // A player of a symbol-table path; empty when the path is not listed.
    static std::shared_ptr<TSWFPlayer> createWithSymbol(const std::shared_ptr<TSWFDefinition>& definition,
                                                        const std::string& path);

    TSWFPlayer(std::shared_ptr<TSWFAnimation> animation, std::string className, std::string symbolName,
               std::string label);
    ~TSWFPlayer() override;

    // Plays from the label (restarting the symbol when it differs from the
    // current one); false, with the play settings unchanged, when the
    // symbol has no such label. randomStart puts the shown clip at a random
    // frame.
    bool play(const std::string& label, bool loop, bool randomStart);

    void update(float dt) override;
    void draw() override;

    const std::shared_ptr<TSWFAnimation>& getAnimation() const { return animation_; }
    const std::string& getClassName() const { return className_; }
    const std::string& getSymbolName() const { return symbolName_; }
    const std::string& getLabel() const { return label_; }
    float getFrameTime() const { return frameTime_; }

    // 0 hidden, 1 drawn without advancing, 2 advanced and drawn.
    int32_t playState = 0;
    bool loop = true;
    bool blendEnabled = false;
    uint32_t blendSource = 0;
    uint32_t blendDestination = 0;
    float colorMultiplier[4] = {1, 1, 1, 1};
    bool colorEnabled = false;
    bool bitmapQuads = false;

protected:
    // Makes the node of a ready animation (a TSWFPlayer or a subclass).
    using Factory = std::shared_ptr<TSWFPlayer> (*)(std::shared_ptr<TSWFAnimation> animation, std::string className,
                                                    std::string symbolName, std::string label);
    static std::shared_ptr<TSWFPlayer> make(Factory factory, const std::shared_ptr<TSWFDefinition>& definition,
                                            const std::string& className, const std::string& symbolName,
                                            const std::string& label);
    static std::shared_ptr<TSWFPlayer> makeWithSymbol(Factory factory,
                                                      const std::shared_ptr<TSWFDefinition>& definition,
                                                      const std::string& path);
    // Scales the node so that the movie's frame has its pixel size.
    void scaleToMovie();

private:
    std::shared_ptr<TSWFAnimation> animation_;
    std::string className_;
    std::string symbolName_;
    std::string label_;
    float frameTime_ = 0.0f;
};
