#include "swf/TSWFAnimation.h"

#include "swf/display/construct_class_instance.h"

#include <cmath>

#include "resources/TextureUtils.h"
#include "swf/TSWFDefinition.h"
#include "swf/bitmap_info.h"
#include "swf/character_def.h"
#include "swf/display/button_character_instance.h"
#include "swf/display/clip_event_handler.h"
#include "swf/display/construct_class_instance.h"
#include "swf/display/sprite_instance.h"
#include "swf/movie_def_impl.h"
#include "swf/rgba.h"
#include "swf/root.h"
#include "swf/script/player.h"
#include "swf/shape/shape_character_def.h"
#include "swf/text/rect.h"

namespace tswfanimation_detail {

float finiteOrZero(float v) { return std::isfinite(v) ? v : 0.0f; }

} // namespace tswfanimation_detail

std::shared_ptr<TSWFAnimation> TSWFAnimation::create(const std::shared_ptr<TSWFDefinition>& definition)
{
    return std::make_shared<TSWFAnimation>(definition);
}

std::shared_ptr<TSWFAnimation> TSWFAnimation::create(std::shared_ptr<TSWFDefinition>&& definition)
{
    return std::make_shared<TSWFAnimation>(std::move(definition));
}

TSWFAnimation::TSWFAnimation(std::shared_ptr<TSWFDefinition> source) : definition(std::move(source))
{
    if (!definition)
        return;
    player = definition->player;
    // A movie that could not be read has no frame to place anything in.
    if (!definition->movie || definition->isFailed())
        return;
    root = definition->movie->make_root();
    if (!root)
        return;
    if (!definition->root) {
        definition->root = root;
        if (player)
            player->set_active_root(root.get());
    }
    root->set_frame_time(1.0f / FrameRate);
    gameswf::rgba background = root->get_background_color();
    background.a = 0;
    root->set_background_color(background);
}

TSWFAnimation::~TSWFAnimation()
{
    // The placed objects go with the root; the player outlives both.
    gameswf::smart_ptr<gameswf::player> keepPlayer = player;
    std::shared_ptr<TSWFDefinition> keepDefinition = std::move(definition);
    shown = nullptr;
    symbolInstance = nullptr;
    root = nullptr;
    player = nullptr;
    className.clear();
}

gameswf::sprite_instance* TSWFAnimation::getRootMovie() const { return root ? root->get_root_movie() : nullptr; }

int TSWFAnimation::movieWidth() const { return root ? root->pixel_width() : 0; }

int TSWFAnimation::movieHeight() const { return root ? root->pixel_height() : 0; }

bool TSWFAnimation::placeClassSymbol(const std::string& name, bool force, bool bind)
{
    gameswf::sprite_instance* movie = getRootMovie();
    if (!movie || !definition)
        return false;
    if (symbolInstance) {
        if (!force && name == className)
            return true;
        movie->remove_child(symbolInstance.get());
        symbolInstance = nullptr;
    }
    int characterId = -1;
    for (const auto& entry : definition->symbolClasses()) {
        if (entry.second == name) {
            characterId = entry.first;
            break;
        }
    }
    if (characterId < 0)
        return false;
    gameswf::character* placed =
        movie->add_display_object(characterId, gameswf::swf_string(), gameswf::character::clip_event_list(), 1,
                                  true, gameswf::cxform::identity, gameswf::matrix::identity, 0.0f, 0, 0);
    className = name;
    symbolInstance = dynamic_cast<gameswf::sprite_instance*>(placed);
    if (symbolInstance && bind && root && root->get_definition())
        gameswf::construct_class_instance(root->get_definition(), symbolInstance.get());
    return symbolInstance != nullptr;
}

void TSWFAnimation::takeSourceMatrix(const float m[6])
{
    namespace d = tswfanimation_detail;
    std::copy(m, m + 6, matrix);
    position[0] = d::finiteOrZero(m[2] / 20.0f);
    position[1] = d::finiteOrZero(m[5] / 20.0f);
    float xScale = std::sqrt(m[0] * m[0] + m[3] * m[3]);
    if (m[0] * m[4] - m[3] * m[1] < 0)
        xScale = -xScale;
    scale[0] = d::finiteOrZero(xScale);
    scale[1] = d::finiteOrZero(std::sqrt(m[4] * m[4] + m[1] * m[1]));
    const float engine[6] = {m[0], m[1], m[3], m[4], position[0], position[1]};
    std::copy(engine, engine + 6, transform);
}

bool TSWFAnimation::placeCentred(int characterId, int32_t sourceDepth, uint16_t clipDepth, uint8_t blendMode)
{
    namespace d = tswfanimation_detail;
    gameswf::sprite_instance* movie = getRootMovie();
    if (!movie)
        return false;
    const gameswf::matrix centre(1, 0, d::finiteOrZero(float(movieWidth()) * 20.0f / 2.0f), 0, 1,
                                 d::finiteOrZero(float(movieHeight()) * 20.0f / 2.0f));
    gameswf::character* placed =
        movie->add_display_object(characterId, gameswf::swf_string(), gameswf::character::clip_event_list(), 1,
                                  true, gameswf::cxform::identity, centre, 0.0f, clipDepth, blendMode);
    if (!placed)
        return false;
    shown = placed;
    depth = sourceDepth;
    measureShown();
    return true;
}

void TSWFAnimation::measureShown()
{
    if (!shown)
        return;
    gameswf::rect bounds(0, 0, 0, 0);
    shown->bounds(&bounds);
    // An empty extent (a button with no record in its state) measures 0.
    if (!(bounds.m_x_min <= bounds.m_x_max) || !(bounds.m_y_min <= bounds.m_y_max))
        bounds = gameswf::rect(0, 0, 0, 0);
    size[0] = (bounds.m_x_max - bounds.m_x_min) / 20.0f;
    size[1] = (bounds.m_y_max - bounds.m_y_min) / 20.0f;
    offset[0] = bounds.m_x_min / 20.0f - float(movieWidth()) / 2.0f;
    offset[1] = bounds.m_y_min / 20.0f - float(movieHeight()) / 2.0f;
}

bool TSWFAnimation::showChildSymbol(gameswf::character* sprite, const std::string& name, bool bind)
{
    auto* parent = dynamic_cast<gameswf::sprite_instance*>(sprite);
    if (!parent)
        return false;
    gameswf::character* child = parent->get_display_list().find_character_by_name(gameswf::swf_string(name));
    if (!child)
        return false;
    // Kept while the placement below may replace what holds it.
    gameswf::smart_ptr<gameswf::character> keep(child);
    const gameswf::matrix& m = child->get_matrix();
    const float source[6] = {m.m_[0][0], m.m_[0][1], m.m_[0][2], m.m_[1][0], m.m_[1][1], m.m_[1][2]};
    takeSourceMatrix(source);
    if (!placeCentred(child->get_id(), child->get_depth(), child->get_clip_depth(), child->get_blend_mode()))
        return false;
    if (bind && root && root->get_definition()) {
        gameswf::construct_class_instance(root->get_definition(), shown.get());
        if (auto* placedSprite = dynamic_cast<gameswf::sprite_instance*>(shown.get())) {
            gameswf::smart_ptr<gameswf::sprite_instance> keepSprite(placedSprite);
            gameswf::display_list& children = placedSprite->get_display_list();
            for (int i = 0; i < children.size(); ++i) {
                if (gameswf::character* c = children.get_character(i))
                    gameswf::construct_class_instance(root->get_definition(), c);
            }
        }
        if (auto* button = dynamic_cast<gameswf::button_character_instance*>(shown.get())) {
            gameswf::smart_ptr<gameswf::button_character_instance> keepButton(button);
            for (const auto& record : button->record_objects()) {
                if (!record)
                    continue;
                gameswf::construct_class_instance(root->get_definition(), record.get());
                if (auto* recordSprite = dynamic_cast<gameswf::sprite_instance*>(record.get()))
                    bindChildren(recordSprite);
            }
        }
    }
    return true;
}

bool TSWFAnimation::showChildOfShown(const std::string& name, bool bind)
{
    if (!dynamic_cast<gameswf::sprite_instance*>(shown.get()))
        return false;
    gameswf::smart_ptr<gameswf::character> parent = shown;
    return showChildSymbol(parent.get(), name, bind);
}

bool TSWFAnimation::showExportedSymbol(const std::string& path)
{
    if (!definition)
        return false;
    auto found = definition->symbols.find(path);
    if (found == definition->symbols.end())
        return false;
    const TSWFDefinition::SymbolInfo info = found->second;
    takeSourceMatrix(info.matrix);
    if (!placeCentred(int(info.characterId), info.depth, 0, 0))
        return false;
    className = path;
    return true;
}

void TSWFAnimation::bindChildren(gameswf::sprite_instance* sprite)
{
    bindChildrenAtDepth(sprite, 0);
}

void TSWFAnimation::bindChildrenAtDepth(gameswf::sprite_instance* sprite, int level)
{
    // A clip tree is bounded by its definitions, a walk by the nesting limit.
    if (!sprite || !root || !root->get_definition() || level >= 64)
        return;
    gameswf::smart_ptr<gameswf::sprite_instance> keep(sprite);
    gameswf::display_list& children = sprite->get_display_list();
    for (int i = 0; i < children.size(); ++i) {
        gameswf::character* child = children.get_character(i);
        if (!child)
            continue;
        gameswf::construct_class_instance(root->get_definition(), child);
        bindChildrenAtDepth(dynamic_cast<gameswf::sprite_instance*>(child), level + 1);
    }
}

void TSWFAnimation::setButtonState(int state)
{
    if (!shown)
        return;
    if (auto* button = dynamic_cast<gameswf::button_character_instance*>(shown.get()))
        button->set_mouse_state(state);
    measureShown();
}

std::shared_ptr<cocos2d::CCTexture2D> TSWFAnimation::textureOfShape(gameswf::character* character) const
{
    if (!character)
        return nullptr;
    auto* shape = dynamic_cast<gameswf::shape_character_def*>(character->definition());
    if (!shape || shape->fill_styles.empty())
        return nullptr;
    gameswf::character_def* bitmap = shape->fill_styles[0].bitmap_character.get();
    if (!bitmap) {
        if (shape->fill_styles.size() < 2)
            return nullptr;
        bitmap = shape->fill_styles[1].bitmap_character.get();
    }
    gameswf::bitmap_info* info = bitmap ? bitmap->get_bitmap_info() : nullptr;
    if (!info || info->get_name().empty())
        return nullptr;
    return findCachedTexture(info->get_name());
}

std::shared_ptr<cocos2d::CCTexture2D> TSWFAnimation::textureOfSymbol(const std::weak_ptr<TSWFDefinition>& weak,
                                                                     const std::string& className,
                                                                     const std::string& childName,
                                                                     const std::string& subChildName)
{
    std::shared_ptr<TSWFDefinition> definition = weak.lock();
    if (!definition)
        return nullptr;
    TSWFAnimation animation(definition);
    if (!animation.placeClassSymbol(className, false, true))
        return nullptr;
    animation.showChildSymbol(animation.symbolInstance.get(), childName, true);
    if (!subChildName.empty() && dynamic_cast<gameswf::sprite_instance*>(animation.shown.get()))
        animation.showChildOfShown(subChildName, true);
    auto* sprite = dynamic_cast<gameswf::sprite_instance*>(animation.shown.get());
    if (!sprite || sprite->get_display_list().empty())
        return nullptr;
    return animation.textureOfShape(sprite->get_display_list().get_character(0));
}
