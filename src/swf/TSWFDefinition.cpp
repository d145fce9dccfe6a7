#include "swf/TSWFDefinition.h"

#include <cstdio>

#include "core/SafeFormat.h"
#include "engine/CCData.h"
#include "swf/SwfTimelineIndex.h"
#include "swf/TAnimationsManager.h"
#include "swf/TSWFAnimation.h"
#include "swf/display/sprite_definition.h"
#include "swf/display/sprite_instance.h"
#include "swf/movie_def_impl.h"
#include "swf/render_handler_ogles.h"
#include "swf/root.h"
#include "swf/script/player.h"

namespace tswfdefinition_detail {

// A symbol table grows with the labels of nested sprites; a movie that
// would make it larger than this gets no more entries.
constexpr size_t kMaxSymbols = 65536;
constexpr uint16_t kMaxSymbolClassId = 0xffff;

} // namespace tswfdefinition_detail

TSWFDefinition::TSWFDefinition() = default;

TSWFDefinition::TSWFDefinition(std::string url) : url(std::move(url)) {}

TSWFDefinition::~TSWFDefinition()
{
    // The root goes first: it collects its player's garbage as it goes.
    root = nullptr;
    movie = nullptr;
    player = nullptr;
}

bool TSWFDefinition::isLoadComplete() const { return movie && movie->is_load_complete(); }

bool TSWFDefinition::isFailed() const
{
    // A movie whose pass ended before its first frame has nothing to show.
    return !movie || (movie->is_load_complete() && (movie->load_failed() || movie->loaded_frame_count() == 0));
}

bool TSWFDefinition::isPrepared() const { return movie && movie->textures_created.load(); }

void TSWFDefinition::keepBytesForIndex(std::shared_ptr<cocos2d::CCData> data) { bytes_ = std::move(data); }

const std::vector<std::string>& TSWFDefinition::labelsOfSprite(int characterId) const
{
    static const std::vector<std::string> none;
    return index_ ? index_->labelsOf(characterId) : none;
}

const TSWFDefinition::ClassList& TSWFDefinition::symbolClasses()
{
    if (classesRead_ || !movie || !movie->is_load_complete())
        return classes_;
    classesRead_ = true;
    if (!index_ && bytes_)
        index_ = std::make_shared<SwfTimelineIndex>(SwfTimelineIndex::read(bytes_->bytes, size_t(bytes_->size)));
    bytes_.reset();
    // The movie's table is the truth; the index only says which ids to ask.
    auto add = [this](int id) {
        const gameswf::swf_string name = movie->symbol_class(id);
        if (name.length() > 0)
            classes_.emplace_back(id, std::string(name.c_str(), size_t(name.length())));
    };
    if (index_) {
        for (int id : index_->symbolClassIds())
            add(id);
    } else {
        for (int id = 0; id <= tswfdefinition_detail::kMaxSymbolClassId; ++id)
            add(id);
    }
    return classes_;
}

void TSWFDefinition::prepare()
{
    if (!movie || movie->textures_created.load())
        return;
    const auto& manager = TAnimationsManager::instance();
    manager->prepareRenderer();
    if (manager->renderHandler)
        manager->renderHandler->create_textures(movie, textures);
    movie->textures_created.store(true);

    std::shared_ptr<TSWFDefinition> self = shared_from_this();
    auto scratch = TSWFAnimation::create(self);
    for (const auto& entry : symbolClasses()) {
        const std::string& name = entry.second;
        if (!scratch->placeClassSymbol(name, false, false))
            continue;
        gameswf::sprite_instance* instance = scratch->symbolInstance.get();
        addSymbol(name, instance);
        collectAtLabels(instance, name, std::string());
    }
}

void TSWFDefinition::addSymbol(const std::string& key, const gameswf::character* character)
{
    if (symbols.size() >= tswfdefinition_detail::kMaxSymbols || symbols.count(key))
        return;
    SymbolInfo info;
    info.characterId = uint32_t(character->get_id()) & 0xffffu;
    info.depth = character->get_depth();
    const gameswf::matrix& m = character->get_matrix();
    const float values[6] = {m.m_[0][0], m.m_[0][1], m.m_[0][2], m.m_[1][0], m.m_[1][1], m.m_[1][2]};
    std::copy(values, values + 6, info.matrix);
    symbols.emplace(key, info);
}

// Recurses into a sprite under "prefix name." or, for a sprite with frame
// labels, under "prefix name.label." for each label it can go to.
void TSWFDefinition::collectAtLabels(gameswf::character* character, const std::string& name,
                                     const std::string& prefix)
{
    auto* sprite = dynamic_cast<gameswf::sprite_instance*>(character);
    if (!sprite || symbols.size() >= tswfdefinition_detail::kMaxSymbols ||
        sprite->nesting_depth() >= gameswf::character::MAX_NESTING_DEPTH)
        return;
    auto* timeline = dynamic_cast<gameswf::sprite_definition*>(sprite->get_definition());
    bool labelled = false;
    if (timeline && timeline->has_labels()) {
        for (const std::string& label : labelsOfSprite(sprite->get_id())) {
            if (!sprite->goto_label(gameswf::swf_string(label))) {
                continue;
            }
            labelled = true;
            collectSymbols(sprite, prefix + safeFormat("%s.%s.", name, label));
        }
    }
    if (!labelled)
        collectSymbols(sprite, prefix + safeFormat("%s.", name));
}

void TSWFDefinition::collectSymbols(gameswf::character* character, const std::string& prefix)
{
    auto* sprite = dynamic_cast<gameswf::sprite_instance*>(character);
    if (!sprite)
        return;
    // The children of this frame; going to a child's labels changes only
    // the child's own list.
    std::vector<gameswf::smart_ptr<gameswf::character>> children;
    sprite->get_display_list().snapshot(&children);
    for (const auto& child : children) {
        const gameswf::swf_string& childName = child->get_name();
        const std::string name(childName.c_str(), size_t(childName.length()));
        addSymbol(prefix + name, child.get());
        collectAtLabels(child.get(), name, prefix);
    }
}

void TSWFDefinition::findSymbolsWithPrefix(const std::string& prefix, std::set<std::string>& out) const
{
    const std::string start = prefix + ".";
    for (auto it = symbols.lower_bound(start); it != symbols.end(); ++it) {
        const std::string& key = it->first;
        if (key.compare(0, start.size(), start) != 0)
            break;
        if (key.size() == start.size())
            continue;
        const std::string rest = key.substr(start.size());
        if (rest.find('.') == std::string::npos)
            out.insert(rest);
    }
}
