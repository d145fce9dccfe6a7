#pragma once

#include "swf/swf_hash.h"
#include "swf/swf_string.h"
#include "swf/script/weak_ptr.h"
#include "swf/script/as_object_interface.h"
#include "swf/script/member_table.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_set>

namespace gameswf {

class as_environment;
class as_function;
class as_value_stack;
class player;
class root;
struct call_record;
struct event_id;

// Sets of objects hashed by address.
typedef std::unordered_set<class as_object*, swf_pointer_hash> object_set;

// Looks a name up among the traits of an ActionScript 3 class description:
// true when a trait of that name exists, with is_slot telling whether it is
// a slot trait. Installed by the ActionScript 3 engine.
typedef bool (*instance_trait_finder)(ref_counted* info, const swf_string& name, bool* is_slot);

// The script object of both engines: case-insensitive members, a
// prototype, optional watch points and a weak link to its player.
class as_object : public as_object_interface {
public:
    explicit as_object(player* p);
    ~as_object() override;

    bool is(int type_id) const override;
    virtual const char* to_string();
    virtual double to_number();
    virtual bool to_bool();
    virtual const char* typeof_name() const;
    virtual bool set_member(const swf_string& name, const as_value& val);
    virtual bool get_member(const swf_string& name, as_value* val);
    virtual bool find_property(const swf_string& name, as_value* val);
    virtual bool on_event(const event_id& id);
    virtual void enumerate(as_value_stack* stack);
    virtual as_object* get_proto() const;
    virtual bool watch(const swf_string& name, as_function* callback, const as_value& user_data);
    virtual bool unwatch(const swf_string& name);
    // The value a write of a member stores once its watch point, when one
    // is registered, has seen the old and the new value; the new value
    // itself without one.
    as_value watched_value(const swf_string& name, const as_value& old_value, const as_value& new_value);
    virtual void clear_refs(object_set* visited, as_object* forget);
    virtual void mark_reachable();
    virtual void mark_display_reachable();
    virtual void copy_to(as_object* target);
    virtual void dump(swf_string& indent);
    virtual void dump();
    virtual root* get_root();
    virtual as_environment* get_environment();
    virtual void advance(float delta_time);

    // Marks an object reachable without recursing once per link of a long
    // chain; display objects mark their children through it too.
    static void mark_object_reachable(as_object* obj);

    // The owning player; none when it is gone.
    player* get_player() const;

    bool get_constructor(as_value* val) const;
    void set_constructor(const as_value& val);
    as_object* create_proto(const as_value& constructor);
    bool instance_of(as_function* constructor);

    void set_proto(as_object* proto);
    // The object used as `this` in its place, when set and alive.
    as_object* get_this_override() const;
    void set_this_override(as_object* obj);
    // The ActionScript 3 class description of the object (held weakly).
    void set_instance_info(ref_counted* info);
    ref_counted* get_instance_info() const;
    static void set_instance_trait_finder(instance_trait_finder finder);

    // Own members. Direct access stores without watch points or the
    // read-only test (the built-in writers "addProperty" and the constructor
    // member use it); a new entry beyond the table limit is refused.
    bool get_own_member(const swf_string& name, as_value* val) const;
    bool set_own_member(const swf_string& name, const as_value& val);
    bool has_own_member(const swf_string& name) const;
    bool delete_own_member(const swf_string& name);
    // Deletes every own member at once (the collector breaking a cycle);
    // the table is empty before the values let go of what they hold.
    void delete_all_own_members();
    const member_table& members() const { return m_members; }
    size_t member_count() const { return m_members.size(); }

    // Scratch of the player's collector while it examines a group of
    // objects: the object's position in the group, -1 outside a collection.
    int32_t collect_position() const { return m_collect_position; }
    void set_collect_position(int32_t position) { m_collect_position = position; }

private:
    struct watch_entry {
        smart_ptr<as_function> callback;
        as_value user_data;
    };
    typedef std::unordered_map<swf_string, watch_entry, member_name_hasher, member_name_comparer> watch_table;

    // A plain write: a read-only member stays, a new one is added while the
    // table is within its limit.
    void store_plain_member(member_table::iterator it, const swf_string& name, const as_value& val);

    member_table m_members;
    std::unique_ptr<watch_table> m_watch;
    weak_ptr<as_object> m_this_ptr;
    smart_ptr<as_object> m_proto;
    weak_ptr<ref_counted> m_player;
    weak_ptr<ref_counted> m_instance_info;
    int32_t m_collect_position = -1;
};

// The plain-object constructor, registered as the global "Object": the
// result becomes a new empty object of the call environment's player.
void as_global_object_ctor(const call_record& fn);

// The built-in members of every object (built-in method table 0).
void as_object_addproperty(const call_record& fn);
void as_object_registerclass(const call_record& fn);
void as_object_hasownproperty(const call_record& fn);
void as_object_watch(const call_record& fn);
void as_object_unwatch(const call_record& fn);
void as_object_addeventlistener(const call_record& fn);

}  // namespace gameswf
