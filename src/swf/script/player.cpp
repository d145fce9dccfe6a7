#include "swf/script/player.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <unordered_map>
#include <vector>

#include "swf/character_def.h"
#include "swf/classes/as_array.h"
#include "swf/classes/as_boolean.h"
#include "swf/classes/as_color.h"
#include "swf/classes/as_color_transform.h"
#include "swf/classes/as_date.h"
#include "swf/classes/as_event.h"
#include "swf/classes/as_key.h"
#include "swf/classes/as_matrix.h"
#include "swf/classes/as_mcloader.h"
#include "swf/classes/as_mouse.h"
#include "swf/classes/as_mouse_event.h"
#include "swf/classes/as_netconnection.h"
#include "swf/classes/as_point.h"
#include "swf/classes/as_selection.h"
#include "swf/classes/as_sharedobject.h"
#include "swf/classes/as_sound.h"
#include "swf/classes/as_textformat.h"
#include "swf/classes/as_transform.h"
#include "swf/classes/as_global_array.h"
#include "swf/classes/as_listener.h"
#include "swf/classes/as_math.h"
#include "swf/classes/as_number.h"
#include "swf/classes/random_generator.h"
#include "swf/script/as_function.h"
#include "swf/script/as_object.h"
#include "swf/script/builtin_methods.h"
#include "swf/script/execution_budget.h"
#include "swf/script/init_builtin_methods.h"
#include "swf/movie_def_impl.h"
#include "swf/swf_file.h"
#include "swf/tag_loader.h"
#include "swf/text/edit_text_character.h"

namespace gameswf {

std::recursive_mutex shared_state_mutex;

namespace {

int s_player_count = 0;

std::vector<player::shared_state_cleanup>& sharedStateCleanups()
{
    static std::vector<player::shared_state_cleanup> cleanups;
    return cleanups;
}


// A member written directly with the not-enumerated flag.
void playerStoreHidden(as_object* obj, const char* name, const as_value& value)
{
    as_value v(value);
    v.set_flags(AS_DONT_ENUM);
    obj->set_own_member(name, v);
}

// A global slot that answers undefined: a native function without a player
// that leaves its result undefined.
as_value playerUnavailable()
{
    return as_value(as_unavailable_function);
}

// The object a member value holds directly (no property is read).
as_object* playerHeldObject(const as_value& v)
{
    return v.is_object() ? v.to_object() : nullptr;
}

} // namespace

// A member type of player::impl, so not in the anonymous namespace.
namespace player_detail {

// Positions of objects by address: open addressing over a power-of-two
// table (the collector looks every member of every object up).
class PlayerObjectIndex {
public:
    explicit PlayerObjectIndex(size_t expected = 0) { reset(expected); }
    // Empties the index, sized for the expected count.
    void reset(size_t expected)
    {
        size_t capacity = 64;
        while (capacity < expected * 2)
            capacity *= 2;
        m_slots.assign(capacity, Slot());
        m_size = 0;
    }
    // The position of the object, or -1.
    int32_t find(const as_object* obj) const
    {
        for (size_t i = slotOf(obj);; i = (i + 1) & (m_slots.size() - 1)) {
            if (m_slots[i].obj == obj)
                return m_slots[i].position;
            if (m_slots[i].obj == nullptr)
                return -1;
        }
    }
    // Adds the object at the position unless it is there; false when it was.
    bool insert(const as_object* obj, int32_t position)
    {
        if ((m_size + 1) * 2 > m_slots.size())
            grow();
        for (size_t i = slotOf(obj);; i = (i + 1) & (m_slots.size() - 1)) {
            if (m_slots[i].obj == obj)
                return false;
            if (m_slots[i].obj == nullptr) {
                m_slots[i].obj = obj;
                m_slots[i].position = position;
                ++m_size;
                return true;
            }
        }
    }

private:
    struct Slot {
        const as_object* obj = nullptr;
        int32_t position = -1;
    };
    size_t slotOf(const as_object* obj) const
    {
        const uint64_t h = (uint64_t(reinterpret_cast<uintptr_t>(obj)) >> 4) * 0x9E3779B97F4A7C15ull;
        return size_t(h >> 20) & (m_slots.size() - 1);
    }
    void grow()
    {
        std::vector<Slot> old;
        old.swap(m_slots);
        m_slots.assign(old.size() * 2, Slot());
        m_size = 0;
        for (const Slot& slot : old) {
            if (slot.obj != nullptr)
                insert(slot.obj, slot.position);
        }
    }

    std::vector<Slot> m_slots;
    size_t m_size = 0;
};

} // namespace player_detail

namespace {

// Releases objects taken out of the tracked table, each holding one reference
// of the table. The objects they reach (tracked or not) are examined with
// them: those that nothing outside this group holds, counted through their
// members and prototypes, are unreachable, cycles included, and drop their
// members and prototypes so the cycles break. The others are still held from
// outside (a stack, a display list, the host) and keep their members.
void playerReleaseObjects(const std::vector<as_object*>& objects)
{
    std::vector<as_object*> group;
    std::vector<int32_t> outside;
    group.reserve(objects.size());
    outside.reserve(objects.size());
    // The position of an object in the group: kept in the object while the
    // group is examined (checked against the group, so a stale value is
    // never taken for a member).
    auto find = [&](const as_object* obj) -> int32_t {
        const int32_t at = obj->collect_position();
        return at >= 0 && size_t(at) < group.size() && group[size_t(at)] == obj ? at : -1;
    };
    // The position of the object in the group, entered on first sight with
    // its references less those of the table.
    auto enter = [&](as_object* obj, int32_t tableRefs) -> int32_t {
        const int32_t at = find(obj);
        if (at >= 0)
            return at;
        const int32_t position = int32_t(group.size());
        obj->set_collect_position(position);
        group.push_back(obj);
        outside.push_back(obj->get_ref_count() - tableRefs);
        return position;
    };
    for (as_object* obj : objects)
        enter(obj, 1);
    // Every reference from a member or prototype inside the group is one
    // that is not from outside.
    for (size_t i = 0; i < group.size(); ++i) {
        as_object* obj = group[i];
        for (const auto& member : obj->members()) {
            if (as_object* held = playerHeldObject(member.second))
                --outside[size_t(enter(held, 0))];
        }
        if (as_object* proto = obj->get_proto())
            --outside[size_t(enter(proto, 0))];
    }
    // Whatever an object held from outside reaches stays as it is.
    std::vector<bool> kept(group.size(), false);
    std::vector<int32_t> pending;
    for (size_t i = 0; i < group.size(); ++i) {
        if (outside[i] > 0)
            pending.push_back(int32_t(i));
    }
    auto keep = [&](as_object* held) {
        const int32_t at = held != nullptr ? find(held) : -1;
        if (at >= 0 && !kept[size_t(at)])
            pending.push_back(at);
    };
    while (!pending.empty()) {
        const size_t at = size_t(pending.back());
        pending.pop_back();
        if (kept[at])
            continue;
        kept[at] = true;
        for (const auto& member : group[at]->members())
            keep(playerHeldObject(member.second));
        keep(group[at]->get_proto());
    }
    for (as_object* obj : group)
        obj->set_collect_position(-1);
    // Each call starts from an empty set; the set's buckets are reused.
    // Only display objects hold references outside their members and
    // prototype (their display lists and environments); for any other
    // object clearing them has nothing to do.
    object_set visited;
    for (as_object* obj : objects) {
        if (obj->get_ref_count() > 1 && obj->is(AS_CHARACTER)) {
            visited.clear();
            obj->clear_refs(&visited, obj);
        }
    }
    // The unreachable ones are kept alive by this list while the table lets
    // go of them. Taken in order, one that only the list still holds goes at
    // once (and what only it held follows); one that others of the list
    // still hold is on a cycle and first drops its members and prototype.
    std::vector<smart_ptr<as_object>> doomed;
    for (size_t i = 0; i < group.size(); ++i) {
        if (!kept[i])
            doomed.emplace_back(group[i]);
    }
    for (as_object* obj : objects)
        obj->drop_ref();
    for (smart_ptr<as_object>& obj : doomed) {
        if (obj->get_ref_count() > 1) {
            obj->delete_all_own_members();
            obj->set_proto(nullptr);
        }
        obj = nullptr;
    }
}

} // namespace

struct player::impl {
    // Every tracked object with its garbage flag.
    // Every tracked object with its garbage flag, in registration order, and
    // its position by address.
    struct tracked_entry {
        as_object* obj;
        bool garbage;
    };
    std::vector<tracked_entry> tracked_objects;
    player_detail::PlayerObjectIndex tracked_index;
    smart_ptr<as_object> global;
    weak_ptr<ref_counted> active_root;
    root* active_root_ptr = nullptr;
    // Movie definitions by path, compared byte for byte.
    std::unordered_map<swf_string, smart_ptr<character_def>, swf_string_hash> definition_library;
    swf_string url_prefix;
    swf_string startup_variables;
    script_limits limits;
};

player::player() : m_impl(new impl)
{
    m_impl->definition_library.max_load_factor(1.0f);
    m_impl->global = new as_object(this);
    if (s_player_count == 0)
        init_builtin_methods();
    register_globals();
    ++s_player_count;
    const int steps = int(std::time(nullptr) & 0xFF);
    for (int i = 0; i < steps; ++i)
        random_generator::next();
}

player::~player()
{
    m_impl->active_root = nullptr;
    m_impl->global = nullptr;
    --s_player_count;
    release_tracked_objects();
    std::lock_guard<std::recursive_mutex> lock(shared_state_mutex);
    release_library();
    if (s_player_count == 0) {
        clear_builtin_methods();
        for (shared_state_cleanup cleanup : sharedStateCleanups())
            cleanup();
    }
}

void player::register_globals()
{
    as_object* g = m_impl->global.get();
    register_alive(g);

    playerStoreHidden(g, "trace", playerUnavailable());
    playerStoreHidden(g, "Object", as_value(as_global_object_ctor));
    playerStoreHidden(g, "Sound", as_value(as_global_sound_ctor));

    smart_ptr<as_object> array = new as_global_array(this);
    playerStoreHidden(array.get(), "CASEINSENSITIVE", as_value(AS_ARRAY_CASEINSENSITIVE));
    playerStoreHidden(array.get(), "DESCENDING", as_value(AS_ARRAY_DESCENDING));
    playerStoreHidden(array.get(), "UNIQUESORT", as_value(AS_ARRAY_UNIQUESORT));
    playerStoreHidden(array.get(), "RETURNINDEXEDARRAY", as_value(AS_ARRAY_RETURNINDEXEDARRAY));
    playerStoreHidden(array.get(), "NUMERIC", as_value(AS_ARRAY_NUMERIC));
    playerStoreHidden(g, "Array", as_value(array.get()));

    playerStoreHidden(g, "MovieClip", playerUnavailable());
    playerStoreHidden(g, "TextField", as_value(as_global_textfield_ctor));
    playerStoreHidden(g, "TextFormat", as_value(as_global_textformat_ctor));
    playerStoreHidden(g, "SharedObject", as_value(new as_sharedobject(this)));

    playerStoreHidden(g, "Mouse", as_value(as_mouse::make_global(this)));

    playerStoreHidden(g, "MovieClipLoader", as_value(as_global_mcloader_ctor));

    smart_ptr<as_object> string = new as_c_function(this, as_unavailable_function);
    playerStoreHidden(string.get(), "fromCharCode", playerUnavailable());
    playerStoreHidden(g, "String", as_value(string.get()));

    playerStoreHidden(g, "Number", as_value(as_global_number_ctor));
    playerStoreHidden(g, "Boolean", as_value(as_global_boolean_ctor));
    playerStoreHidden(g, "Color", as_value(as_global_color_ctor));
    playerStoreHidden(g, "Date", as_value(as_global_date_ctor));

    playerStoreHidden(g, "Selection", as_value(as_selection::make_global(this)));

    smart_ptr<as_object> capabilities = new as_object(this);
    capabilities->set_member("version", as_value("WIN 9,0,45,0"));
    playerStoreHidden(g, "Capabilities", as_value(capabilities.get()));

    playerStoreHidden(g, "ASSetPropFlags", playerUnavailable());
    playerStoreHidden(g, "NetStream", as_value(as_global_netstream_ctor));
    playerStoreHidden(g, "NetConnection", as_value(as_global_netconnection_ctor));

    smart_ptr<as_object> math = new as_object(this);
    math_init(math.get());
    playerStoreHidden(g, "math", as_value(math.get()));

    playerStoreHidden(g, "Key", as_value(as_key::make_global(this)));

    smart_ptr<as_object> broadcaster = new as_object(this);
    playerStoreHidden(broadcaster.get(), "initialize", as_value(as_broadcaster_initialize));
    playerStoreHidden(g, "AsBroadcaster", as_value(broadcaster.get()));

    smart_ptr<as_object> flash = new as_object(this);
    smart_ptr<as_object> geom = new as_object(this);
    playerStoreHidden(geom.get(), "Point", as_value(as_global_point_ctor));
    playerStoreHidden(geom.get(), "Matrix", as_value(as_global_matrix_ctor));
    playerStoreHidden(geom.get(), "Transform", as_value(as_global_transform_ctor));
    playerStoreHidden(geom.get(), "ColorTransform", as_value(as_global_color_transform_ctor));
    playerStoreHidden(flash.get(), "geom", as_value(geom.get()));
    smart_ptr<as_object> events = new as_event(this);
    smart_ptr<as_object> mouseEvent = new as_mouse_event(this);
    playerStoreHidden(mouseEvent.get(), "CLICK", as_value("click"));
    playerStoreHidden(events.get(), "MouseEvent", as_value(mouseEvent.get()));
    playerStoreHidden(flash.get(), "Events", as_value(events.get()));
    playerStoreHidden(g, "flash", as_value(flash.get()));

    // clearInterval and clearTimeout share one routine.
    const as_value clearTimer = playerUnavailable();
    playerStoreHidden(g, "setInterval", playerUnavailable());
    playerStoreHidden(g, "clearInterval", clearTimer);
    playerStoreHidden(g, "setTimeout", playerUnavailable());
    playerStoreHidden(g, "clearTimeout", clearTimer);
    playerStoreHidden(g, "getVersion", playerUnavailable());
    playerStoreHidden(g, "parseFloat", playerUnavailable());
    playerStoreHidden(g, "parseInt", playerUnavailable());
    playerStoreHidden(g, "isNaN", playerUnavailable());
    as_value version;
    version.set_property(playerUnavailable(), as_value());
    playerStoreHidden(g, "$version", version);
    playerStoreHidden(g, "updateAfterEvent", playerUnavailable());
}

as_object* player::get_global() const
{
    return m_impl->global.get();
}

void player::set_active_root_counted(root* r, ref_counted* counted)
{
    m_impl->active_root = r != nullptr ? counted : nullptr;
    m_impl->active_root_ptr = r;
}

root* player::get_active_root() const
{
    return m_impl->active_root.get() != nullptr ? m_impl->active_root_ptr : nullptr;
}

bool player::register_alive(as_object* obj)
{
    if (obj == nullptr)
        return false;
    const int32_t at = m_impl->tracked_index.find(obj);
    if (at >= 0) {
        m_impl->tracked_objects[size_t(at)].garbage = false;
        return true;
    }
    if (!execution_budget::current().fits_tracked(int64_t(m_impl->tracked_objects.size()) + 1))
        return false;
    obj->add_ref();
    m_impl->tracked_index.insert(obj, int32_t(m_impl->tracked_objects.size()));
    m_impl->tracked_objects.push_back({obj, false});
    return true;
}

bool player::is_tracked(const as_object* obj) const
{
    return m_impl->tracked_index.find(obj) >= 0;
}

bool player::is_garbage(const as_object* obj) const
{
    const int32_t at = m_impl->tracked_index.find(obj);
    return at >= 0 && m_impl->tracked_objects[size_t(at)].garbage;
}

bool player::clear_garbage_flag(const as_object* obj)
{
    const int32_t at = m_impl->tracked_index.find(obj);
    if (at < 0 || !m_impl->tracked_objects[size_t(at)].garbage)
        return false;
    m_impl->tracked_objects[size_t(at)].garbage = false;
    return true;
}

void player::mark_all_garbage()
{
    for (impl::tracked_entry& entry : m_impl->tracked_objects)
        entry.garbage = true;
}

void player::collect_garbage()
{
    if (m_impl->global != nullptr)
        m_impl->global->mark_reachable();
    // Taken out of the table first: releasing them may run destructors.
    std::vector<as_object*> garbage;
    std::vector<impl::tracked_entry>& tracked = m_impl->tracked_objects;
    size_t kept = 0;
    for (size_t i = 0; i < tracked.size(); ++i) {
        if (tracked[i].garbage)
            garbage.push_back(tracked[i].obj);
        else
            tracked[kept++] = tracked[i];
    }
    tracked.resize(kept);
    m_impl->tracked_index.reset(kept);
    for (size_t i = 0; i < kept; ++i)
        m_impl->tracked_index.insert(tracked[i].obj, int32_t(i));
    playerReleaseObjects(garbage);
}

void player::release_tracked_objects()
{
    std::vector<as_object*> all;
    all.reserve(m_impl->tracked_objects.size());
    for (const impl::tracked_entry& entry : m_impl->tracked_objects)
        all.push_back(entry.obj);
    m_impl->tracked_objects.clear();
    m_impl->tracked_index.reset(0);
    playerReleaseObjects(all);
}

int player::tracked_object_count() const
{
    return int(m_impl->tracked_objects.size());
}

character_def* player::find_definition(const swf_string& path) const
{
    auto it = m_impl->definition_library.find(path);
    return it == m_impl->definition_library.end() ? nullptr : it->second.get();
}

void player::add_definition(const swf_string& path, character_def* def)
{
    m_impl->definition_library[path] = def;
}

character_def* player::load_movie_definition(const char* path)
{
    const swf_string key(path != nullptr ? path : "");
    auto it = m_impl->definition_library.find(key);
    if (it != m_impl->definition_library.end()) {
        character_def* def = it->second.get();
        return def != nullptr && def->is_instance_of(character_def::CHARACTER_DEFINITION) ? def : nullptr;
    }
    swf_file* in = open_file_with_opener(key.c_str());
    if (in == nullptr)
        return nullptr;
    register_standard_tag_loaders();
    smart_ptr<movie_def_impl> movie(new movie_def_impl(weak_ptr<player>(this)));
    m_impl->definition_library[key] = movie.get();
    movie->read(in);
    return movie.get();
}

void player::release_library()
{
    for (const auto& entry : m_impl->definition_library) {
        const character_def* def = entry.second.get();
        if (def != nullptr && def->get_ref_count() >= 2) {
            std::printf("memory leaks is found out: on exit movie_definition_sub ref_count > 1\n");
            std::printf("this = 0x%p, ref_count = %d\n", static_cast<const void*>(def), int(def->get_ref_count()));
        }
    }
    // Moved out first: a definition's destructor may reach this player.
    std::unordered_map<swf_string, smart_ptr<character_def>, swf_string_hash> doomed;
    doomed.swap(m_impl->definition_library);
}

const swf_string& player::get_url_prefix() const { return m_impl->url_prefix; }
void player::set_url_prefix(const swf_string& prefix) { m_impl->url_prefix = prefix; }
const swf_string& player::get_startup_variables() const { return m_impl->startup_variables; }
void player::set_startup_variables(const swf_string& vars) { m_impl->startup_variables = vars; }

const script_limits& player::get_script_limits() const { return m_impl->limits; }
void player::set_script_limits(const script_limits& limits) { m_impl->limits = limits; }

int player::get_player_count() { return s_player_count; }

void player::register_shared_state_cleanup(shared_state_cleanup cleanup)
{
    std::vector<shared_state_cleanup>& cleanups = sharedStateCleanups();
    for (shared_state_cleanup c : cleanups) {
        if (c == cleanup)
            return;
    }
    cleanups.push_back(cleanup);
}

} // namespace gameswf
