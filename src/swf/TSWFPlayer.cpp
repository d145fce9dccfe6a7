#include "swf/TSWFPlayer.h"

#include <cmath>

#include "engine/GLState.h"
#include "swf/TAnimationsManager.h"
#include "swf/TSWFAnimation.h"
#include "swf/classes/random_generator.h"
#include "swf/display/sprite_instance.h"
#include "swf/render_handler_ogles.h"
#include "swf/root.h"

namespace tswfplayer_detail {

std::shared_ptr<TSWFPlayer> makePlainPlayer(std::shared_ptr<TSWFAnimation> animation, std::string className,
                                            std::string symbolName, std::string label)
{
    return std::make_shared<TSWFPlayer>(std::move(animation), std::move(className), std::move(symbolName),
                                        std::move(label));
}

} // namespace tswfplayer_detail

std::shared_ptr<TSWFPlayer> TSWFPlayer::make(Factory factory, const std::shared_ptr<TSWFDefinition>& definition,
                                             const std::string& className, const std::string& symbolName,
                                             const std::string& label)
{
    auto animation = TSWFAnimation::create(definition);
    if (!animation->placeClassSymbol(className, false, true))
        return nullptr;
    const bool labelFound = label.empty() || animation->symbolInstance->goto_label(gameswf::swf_string(label));
    if (!labelFound)
        return nullptr;
    if (!symbolName.empty() && !animation->showChildSymbol(animation->symbolInstance.get(), symbolName, true))
        return nullptr;
    auto player = factory(std::move(animation), className, symbolName, label);
    player->scaleToMovie();
    return player;
}

std::shared_ptr<TSWFPlayer> TSWFPlayer::makeWithSymbol(Factory factory,
                                                       const std::shared_ptr<TSWFDefinition>& definition,
                                                       const std::string& path)
{
    auto animation = TSWFAnimation::create(definition);
    if (!animation->showExportedSymbol(path))
        return nullptr;
    const gameswf::swf_string& name = animation->shown->get_name();
    std::string symbolName(name.c_str(), size_t(name.length()));
    auto player = factory(std::move(animation), path, std::move(symbolName), std::string());
    player->scaleToMovie();
    return player;
}

std::shared_ptr<TSWFPlayer> TSWFPlayer::create(const std::shared_ptr<TSWFDefinition>& definition,
                                               const std::string& className, const std::string& symbolName,
                                               const std::string& label)
{
    return make(&tswfplayer_detail::makePlainPlayer, definition, className, symbolName, label);
}

std::shared_ptr<TSWFPlayer> TSWFPlayer::createWithSymbol(const std::shared_ptr<TSWFDefinition>& definition,
                                                         const std::string& path)
{
    return makeWithSymbol(&tswfplayer_detail::makePlainPlayer, definition, path);
}

TSWFPlayer::TSWFPlayer(std::shared_ptr<TSWFAnimation> animation, std::string className, std::string symbolName,
                       std::string label)
    : animation_(std::move(animation)),
      className_(std::move(className)),
      symbolName_(std::move(symbolName)),
      label_(std::move(label))
{
}

TSWFPlayer::~TSWFPlayer() = default;

void TSWFPlayer::scaleToMovie()
{
    setScaleX(float(animation_->movieWidth()) * 0.5f);
    setScaleY(float(animation_->movieHeight()) * 0.5f);
}

bool TSWFPlayer::play(const std::string& label, bool loopPlay, bool randomStart)
{
    bool result = true;
    if (!label.empty() && label != label_) {
        animation_->placeClassSymbol(className_, true, true);
        gameswf::sprite_instance* symbol = animation_->symbolInstance.get();
        if (!symbol || !symbol->goto_label(gameswf::swf_string(label))) {
            result = false;
        } else {
            // A player of the whole symbol shows the symbol itself.
            if (!symbolName_.empty())
                animation_->showChildSymbol(symbol, symbolName_, true);
            label_ = label;
        }
    }
    if (result) {
        loop = loopPlay;
        if (playState < 2)
            playState = 2;
    }
    gameswf::character* shown = animation_->shown.get();
    if (randomStart && shown) {
        const double r = double(gameswf::random_generator::next());
        const double frames = double(shown->frame_count());
        const int frame = int(std::floor(std::fabs(r / 4294967295.0 * frames)));
        // The largest draw names the frame count itself, beyond the last frame.
        if (frame < shown->frame_count())
            shown->goto_frame(frame);
        shown->set_play_state(0);
    }
    return result;
}

void TSWFPlayer::update(float dt) { frameTime_ = dt; }

void TSWFPlayer::draw()
{
    const auto& manager = TAnimationsManager::instance();
    gameswf::render_handler_ogles* handler = manager->renderHandler;
    if (!handler)
        return;
    manager->prepareRenderer();
    if (blendEnabled)
        handler->set_blend_factors(int32_t(blendSource), int32_t(blendDestination));
    if (colorEnabled)
        handler->set_color_multiplier(colorMultiplier[0], colorMultiplier[1], colorMultiplier[2], colorMultiplier[3]);
    handler->set_bitmap_quads(bitmapQuads);

    gameswf::root* root = animation_ ? animation_->root.get() : nullptr;
    if ((playState == 1 || playState == 2) && root) {
        cocos2d::GLState& gl = cocos2d::GLState::instance();
        const int32_t mode = gl.matrixMode;
        cocos2d::matrixMode(cocos2d::kGLProjection);
        cocos2d::pushMatrix();
        cocos2d::matrixMode(cocos2d::kGLModelView);
        cocos2d::pushMatrix();
        if (playState == 2)
            root->advance(frameTime_, loop);
        if (!loop && !animation_->finished) {
            if (auto* sprite = dynamic_cast<gameswf::sprite_instance*>(animation_->shown.get()))
                animation_->finished = sprite->reached_end();
        }
        root->display();
        cocos2d::matrixMode(cocos2d::kGLProjection);
        cocos2d::popMatrix();
        cocos2d::matrixMode(cocos2d::kGLModelView);
        cocos2d::popMatrix();
        cocos2d::matrixMode(mode);
        cocos2d::forceBlendFunction(cocos2d::kGLSrcAlpha, cocos2d::kGLOneMinusSrcAlpha);
    }

    handler->set_bitmap_quads(false);
    if (colorEnabled)
        handler->set_color_multiplier(1, 1, 1, 1);
    if (blendEnabled)
        handler->set_blend_factors(cocos2d::kGLOne, cocos2d::kGLOneMinusSrcAlpha);
}
