#include "swf/script/as_object.h"

#include "swf/script/as_c_function.h"
#include "swf/script/as_environment.h"
#include "swf/script/as_function.h"
#include "swf/script/as_property.h"
#include "swf/script/as_value_stack.h"
#include "swf/script/builtin_methods.h"
#include "swf/script/call_record.h"
#include "swf/script/execution_budget.h"
#include "swf/script/player_services.h"

#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace gameswf {

namespace {

// Prototype chains are followed at most this deep: a script can link two
// objects as each other's prototype.
const int kObjectProtoDepthMax = 256;

thread_local int objectProtoDepth = 0;

struct ObjectProtoStep {
    bool ok;
    ObjectProtoStep() : ok(objectProtoDepth < kObjectProtoDepthMax) {
        objectProtoDepth++;
    }
    ~ObjectProtoStep() {
        objectProtoDepth--;
    }
};

const swf_string& objectConstructorName() {
    static const swf_string name("__constructor__");
    return name;
}

// Releasing or marking a long chain of objects (a list a script built link
// by link) must not recurse once per link: past a small depth the objects
// wait in a list that the outermost call works off. The lists are never
// freed, so objects released while the program exits still find them.
const int kObjectNestingMax = 64;

std::vector<smart_ptr<as_object>>& objectReleaseList() {
    static thread_local std::vector<smart_ptr<as_object>>* list = new std::vector<smart_ptr<as_object>>();
    return *list;
}

thread_local bool objectReleasing = false;

std::vector<smart_ptr<as_object>>& objectMarkList() {
    static thread_local std::vector<smart_ptr<as_object>>* list = new std::vector<smart_ptr<as_object>>();
    return *list;
}

thread_local int objectMarkDepth = 0;

instance_trait_finder& objectTraitFinder() {
    static instance_trait_finder finder = nullptr;
    return finder;
}

}  // namespace

as_object::as_object(player* p) {
    m_player = player_as_ref_counted(p);
}

as_object::~as_object() {
    m_watch.reset();
    m_instance_info = nullptr;
    m_player = nullptr;
    std::vector<smart_ptr<as_object>>& released = objectReleaseList();
    if (m_proto != nullptr) {
        released.push_back(m_proto);
        m_proto = nullptr;
    }
    m_this_ptr = nullptr;
    for (member_table::iterator it = m_members.begin(); it != m_members.end(); ++it) {
        if (it->second.is_object() && it->second.to_object() != nullptr) {
            released.push_back(it->second.to_object());
        }
    }
    {
        member_table doomed;
        doomed.swap(m_members);
    }
    if (objectReleasing) {
        return;
    }
    objectReleasing = true;
    while (!released.empty()) {
        smart_ptr<as_object> next(std::move(released.back()));
        released.pop_back();
        next = nullptr;
    }
    objectReleasing = false;
}

void as_object::mark_object_reachable(as_object* obj) {
    if (obj == nullptr) {
        return;
    }
    std::vector<smart_ptr<as_object>>& pending = objectMarkList();
    if (objectMarkDepth >= kObjectNestingMax) {
        pending.push_back(obj);
        return;
    }
    objectMarkDepth++;
    obj->mark_reachable();
    objectMarkDepth--;
    if (objectMarkDepth > 0) {
        return;
    }
    while (!pending.empty()) {
        smart_ptr<as_object> next(std::move(pending.back()));
        pending.pop_back();
        objectMarkDepth++;
        next->mark_reachable();
        objectMarkDepth--;
    }
}

void as_object::set_instance_trait_finder(instance_trait_finder finder) {
    objectTraitFinder() = finder;
}

bool as_object::is(int type_id) const {
    return type_id == AS_OBJECT;
}

const char* as_object::to_string() {
    return "[object Object]";
}

double as_object::to_number() {
    const char* text = to_string();
    if (text == nullptr) {
        return 0.0;
    }
    return as_value::parse_number_prefix(text);
}

bool as_object::to_bool() {
    return true;
}

const char* as_object::typeof_name() const {
    return "object";
}

player* as_object::get_player() const {
    ref_counted* p = m_player.get_ptr();
    return p ? player_from_ref_counted(p) : nullptr;
}

bool as_object::get_member(const swf_string& name, as_value* val) {
    const as_value* builtin = find_builtin_method(BUILTIN_OBJECT_METHODS, name);
    if (builtin != nullptr) {
        if (val != nullptr) {
            *val = *builtin;
        }
        return true;
    }
    member_table::iterator it = m_members.find(name);
    if (it != m_members.end()) {
        if (val != nullptr) {
            *val = it->second;
        }
    } else {
        if (m_proto == nullptr) {
            return false;
        }
        ObjectProtoStep step;
        if (!step.ok) {
            return false;
        }
        smart_ptr<as_object> proto(m_proto);
        if (!proto->get_member(name, val)) {
            return false;
        }
    }
    if (val != nullptr && val->is_property()) {
        val->set_property_target(this);
    }
    return true;
}

bool as_object::set_member(const swf_string& name, const as_value& val) {
    const as_value* builtin = find_builtin_method(BUILTIN_OBJECT_METHODS, name);
    member_table::iterator it = m_members.find(name);
    const as_value* old = builtin != nullptr ? builtin : it != m_members.end() ? &it->second : nullptr;
    bool watched = m_watch && m_watch->find(name) != m_watch->end();

    // The common write: an own or new plain member nobody watches.
    if (!watched && (old != nullptr || m_proto == nullptr) && (old == nullptr || !old->is_property())) {
        store_plain_member(it, name, val);
        return true;
    }

    smart_ptr<as_object> keepThis(this);
    as_value newValue(val);
    as_value oldValue;
    if (old != nullptr) {
        oldValue = *old;
    } else if (m_proto != nullptr) {
        ObjectProtoStep step;
        if (step.ok) {
            smart_ptr<as_object> proto(m_proto);
            proto->get_member(name, &oldValue);
        }
    }

    if (oldValue.is_property()) {
        smart_ptr<as_property> prop(oldValue.get_property_object());
        as_object* setter = prop ? prop->get_setter() : nullptr;
        if (setter != nullptr) {
            as_environment env(get_player());
            env.push(newValue);
            as_value scratch;
            as_value thisValue(this);
            as_value::call_function(&scratch, static_cast<as_function*>(setter), &env, thisValue, 1,
                                    env.get_top_index());
        }
        return true;
    }

    newValue = watched_value(name, oldValue, newValue);

    // The callback may have changed the table.
    store_plain_member(m_members.find(name), name, newValue);
    return true;
}

as_value as_object::watched_value(const swf_string& name, const as_value& old_value, const as_value& new_value) {
    if (!m_watch) {
        return new_value;
    }
    watch_table::iterator w = m_watch->find(name);
    if (w == m_watch->end() || w->second.callback == nullptr) {
        return new_value;
    }
    smart_ptr<as_object> keepThis(this);
    smart_ptr<as_function> callback(w->second.callback);
    as_value userData(w->second.user_data);
    as_environment env(get_player());
    env.push(userData);
    env.push(new_value);
    env.push(old_value);
    env.push(name);
    as_value result;
    as_value thisValue(this);
    as_value::call_function(&result, callback.get_ptr(), &env, thisValue, 4, env.get_top_index());
    return result;
}

void as_object::store_plain_member(member_table::iterator it, const swf_string& name, const as_value& val) {
    if (it != m_members.end()) {
        if ((it->second.get_flags() & AS_READ_ONLY) == 0) {
            it->second = val;
        }
        return;
    }
    if (execution_budget::current().fits_entries(int64_t(m_members.size()) + 1)) {
        m_members.emplace(name, val);
    }
}

bool as_object::find_property(const swf_string& name, as_value* val) {
    if (get_member(name, nullptr)) {
        if (val != nullptr) {
            val->set_object(this);
        }
        return true;
    }
    ref_counted* info = m_instance_info.get_ptr();
    if (info != nullptr && objectTraitFinder() != nullptr) {
        bool isSlot = false;
        if (objectTraitFinder()(info, name, &isSlot)) {
            if (isSlot && val != nullptr) {
                val->set_object(this);
            }
            return isSlot;
        }
    }
    if (m_proto == nullptr) {
        return false;
    }
    ObjectProtoStep step;
    if (!step.ok) {
        return false;
    }
    smart_ptr<as_object> proto(m_proto);
    return proto->find_property(name, val);
}

bool as_object::on_event(const event_id& id) {
    const char* handlerName = event_handler_name(id);
    if (handlerName == nullptr || handlerName[0] == 0) {
        return false;
    }
    smart_ptr<as_object> keepThis(this);
    as_value method;
    if (!get_member(swf_string(handlerName), &method)) {
        return false;
    }
    as_object* movie = player_root_movie(get_player());
    as_environment* env = movie ? movie->get_environment() : nullptr;
    if (env == nullptr) {
        return false;
    }
    smart_ptr<as_object> keepMovie(movie);
    int height = env->height();
    int nargs = event_argument_count(id);
    for (int i = nargs - 1; i >= 0; --i) {
        const as_value* arg = event_argument(id, i);
        env->push(arg ? *arg : as_value::undefined());
    }
    as_function* func = method.to_function();
    if (func != nullptr) {
        as_value scratch;
        as_value thisValue(this);
        as_value::call_function(&scratch, func, env, thisValue, nargs, env->get_top_index());
    }
    env->set_height(height);
    return true;
}

void as_object::enumerate(as_value_stack* stack) {
    if (stack == nullptr) {
        return;
    }
    execution_budget& budget = execution_budget::current();
    std::vector<swf_string> names;
    for (member_table::const_iterator it = m_members.begin(); it != m_members.end(); ++it) {
        if ((it->second.get_flags() & AS_DONT_ENUM) == 0) {
            names.push_back(it->first);
        }
    }
    for (size_t i = 0; i < names.size(); ++i) {
        if (!budget.charge()) {
            return;
        }
        stack->push(names[i]);
    }
}

as_object* as_object::get_proto() const {
    return m_proto.get_ptr();
}

void as_object::set_proto(as_object* proto) {
    m_proto = proto;
}

bool as_object::watch(const swf_string& name, as_function* callback, const as_value& user_data) {
    if (callback == nullptr) {
        return false;
    }
    if (!m_watch) {
        m_watch.reset(new watch_table());
    }
    watch_table::iterator it = m_watch->find(name);
    if (it == m_watch->end()) {
        if (!execution_budget::current().fits_entries(int64_t(m_watch->size()) + 1)) {
            return false;
        }
        it = m_watch->emplace(name, watch_entry()).first;
    }
    it->second.callback = callback;
    it->second.user_data = user_data;
    return true;
}

bool as_object::unwatch(const swf_string& name) {
    if (!m_watch) {
        return false;
    }
    watch_table::iterator it = m_watch->find(name);
    if (it == m_watch->end()) {
        return false;
    }
    watch_entry doomed = it->second;
    m_watch->erase(it);
    return true;
}

void as_object::clear_refs(object_set* visited, as_object* forget) {
    (void)forget;
    if (visited != nullptr) {
        visited->insert(this);
    }
}

void as_object::mark_reachable() {
    player* p = get_player();
    if (p == nullptr) {
        m_player = nullptr;
        return;
    }
    if (!player_clear_garbage_flag(p, this)) {
        return;
    }
    // Reading properties may run script that changes the table: mark from a
    // copy of the values.
    std::vector<as_value> values;
    values.reserve(m_members.size());
    for (member_table::const_iterator it = m_members.begin(); it != m_members.end(); ++it) {
        if (it->second.is_object() || it->second.is_property()) {
            values.push_back(it->second);
            if (values.back().is_property()) {
                values.back().set_property_target(this);
            }
        }
    }
    for (size_t i = 0; i < values.size(); ++i) {
        as_value holder;
        if (values[i].is_property()) {
            values[i].get_property(&holder);
        } else {
            holder = values[i];
        }
        mark_object_reachable(holder.to_object());
    }
}

void as_object::mark_display_reachable() {}

void as_object::copy_to(as_object* target) {
    if (target == nullptr) {
        return;
    }
    smart_ptr<as_object> keepTarget(target);
    std::vector<std::pair<swf_string, as_value>> copies(m_members.begin(), m_members.end());
    execution_budget& budget = execution_budget::current();
    for (size_t i = 0; i < copies.size(); ++i) {
        if (!budget.charge()) {
            return;
        }
        target->set_member(copies[i].first, copies[i].second);
    }
}

void as_object::dump(swf_string& indent) {
    std::string grown(indent.c_str());
    grown += "  ";
    indent = grown.c_str();
    std::printf("%s*** object 0x%p ***\n", indent.c_str(), static_cast<void*>(this));
    for (member_table::const_iterator it = m_members.begin(); it != m_members.end(); ++it) {
        const as_value& v = it->second;
        const char* name = it->first.c_str();
        if (v.is_object() && v.to_object() != nullptr && v.to_object()->is(AS_FUNCTION)) {
            as_object* f = v.to_object();
            const char* kind = f->is(AS_S_FUNCTION) ? "as_s_function" : f->is(AS_3_FUNCTION) ? "as_3_function"
                                                                                            : "as_c_function";
            std::printf("%s%s: <%s 0x%p>\n", indent.c_str(), name, kind, static_cast<void*>(f));
        } else if (v.is_property()) {
            as_property* prop = v.get_property_object();
            std::printf("%s%s: <as_property 0x%p, target 0x%p, getter 0x%p, setter 0x%p>\n", indent.c_str(), name,
                        static_cast<void*>(prop), static_cast<void*>(v.get_property_target()),
                        static_cast<void*>(prop ? prop->get_getter() : nullptr),
                        static_cast<void*>(prop ? prop->get_setter() : nullptr));
        } else if (v.is_object()) {
            std::printf("%s%s: <as_object 0x%p>\n", indent.c_str(), name, static_cast<void*>(v.to_object()));
        } else {
            std::printf("%s%s: %s\n", indent.c_str(), name, v.to_string().c_str());
        }
    }
    if (m_proto != nullptr) {
        ObjectProtoStep step;
        if (step.ok) {
            smart_ptr<as_object> proto(m_proto);
            proto->dump(indent);
        }
    }
    grown = indent.c_str();
    grown.resize(grown.size() >= 2 ? grown.size() - 2 : 0);
    indent = grown.c_str();
}

void as_object::dump() {
    swf_string indent;
    dump(indent);
}

root* as_object::get_root() {
    return player_current_root(get_player());
}

as_environment* as_object::get_environment() {
    return nullptr;
}

void as_object::advance(float delta_time) {
    (void)delta_time;
}

bool as_object::get_constructor(as_value* val) const {
    member_table::const_iterator it = m_members.find(objectConstructorName());
    if (it == m_members.end()) {
        return false;
    }
    if (val != nullptr) {
        *val = it->second;
    }
    return true;
}

void as_object::set_constructor(const as_value& val) {
    as_value ctor(val);
    ctor.set_flags(AS_DONT_ENUM);
    set_own_member(objectConstructorName(), ctor);
}

as_object* as_object::create_proto(const as_value& constructor) {
    smart_ptr<as_object> keepThis(this);
    smart_ptr<as_object> proto(new as_object(get_player()));
    proto->m_this_ptr = m_this_ptr.get_ptr();
    m_proto = proto;
    as_object* ctor = constructor.to_object();
    if (ctor != nullptr) {
        smart_ptr<as_object> keepCtor(ctor);
        as_value protoValue;
        if (ctor->get_member(swf_string("prototype"), &protoValue)) {
            as_object* ctorProto = protoValue.to_object();
            if (ctorProto != nullptr) {
                smart_ptr<as_object> keepProto(ctorProto);
                ctorProto->copy_to(this);
                as_value protoCtor;
                if (ctorProto->get_constructor(&protoCtor)) {
                    proto->set_constructor(protoCtor);
                }
            }
        }
    }
    set_constructor(constructor);
    return proto.get_ptr();
}

bool as_object::instance_of(as_function* constructor) {
    if (constructor == nullptr) {
        return false;
    }
    smart_ptr<as_object> obj(this);
    for (int depth = 0; obj != nullptr && depth < kObjectProtoDepthMax; ++depth) {
        as_value ctorValue;
        as_object* ctor = obj->get_constructor(&ctorValue) ? ctorValue.to_object() : nullptr;
        if (constructor->is(AS_S_FUNCTION)) {
            if (ctor == constructor) {
                return true;
            }
        } else if (constructor->is(AS_C_FUNCTION)) {
            as_c_function_ptr wanted = static_cast<as_c_function*>(constructor)->get_native();
            as_c_function_ptr held = as_global_object_ctor;
            if (ctor != nullptr) {
                held = ctor->is(AS_C_FUNCTION) ? static_cast<as_c_function*>(ctor)->get_native() : nullptr;
            }
            if (held != nullptr && held == wanted) {
                return true;
            }
        }
        obj = obj->get_proto();
    }
    return false;
}

as_object* as_object::get_this_override() const {
    return m_this_ptr.get_ptr();
}

void as_object::set_this_override(as_object* obj) {
    m_this_ptr = obj;
}

void as_object::set_instance_info(ref_counted* info) {
    m_instance_info = info;
}

ref_counted* as_object::get_instance_info() const {
    return m_instance_info.get_ptr();
}

bool as_object::get_own_member(const swf_string& name, as_value* val) const {
    member_table::const_iterator it = m_members.find(name);
    if (it == m_members.end()) {
        return false;
    }
    if (val != nullptr) {
        *val = it->second;
    }
    return true;
}

bool as_object::set_own_member(const swf_string& name, const as_value& val) {
    member_table::iterator it = m_members.find(name);
    if (it != m_members.end()) {
        it->second = val;
        return true;
    }
    if (!execution_budget::current().fits_entries(int64_t(m_members.size()) + 1)) {
        return false;
    }
    m_members.emplace(name, val);
    return true;
}

bool as_object::has_own_member(const swf_string& name) const {
    return m_members.find(name) != m_members.end();
}

bool as_object::delete_own_member(const swf_string& name) {
    member_table::iterator it = m_members.find(name);
    if (it == m_members.end()) {
        return false;
    }
    as_value doomed(it->second);
    m_members.erase(it);
    return true;
}

void as_object::delete_all_own_members() {
    member_table doomed;
    doomed.swap(m_members);
}

void as_global_object_ctor(const call_record& fn) {
    fn.result->set_object(new as_object(fn.get_player()));
}

void as_object_addproperty(const call_record& fn) {
    if (fn.nargs != 3 || fn.this_ptr == nullptr) {
        fn.result->set_bool(false);
        return;
    }
    as_value prop;
    prop.set_property(fn.arg(1), fn.arg(2));
    prop.set_flags(AS_DONT_ENUM);
    swf_string name(fn.arg(0).to_string());
    fn.this_ptr->set_own_member(name, prop);
    fn.result->set_bool(true);
}

void as_object_registerclass(const call_record& fn) {
    bool done = false;
    if (fn.nargs == 2 && fn.env != nullptr) {
        as_object* target = fn.env->get_target();
        as_function* ctor = fn.arg(1).to_function();
        if (target != nullptr && target->is(AS_CHARACTER) && ctor != nullptr) {
            smart_ptr<as_function> keepCtor(ctor);
            swf_string linkage(fn.arg(0).to_string());
            done = register_exported_class(target, linkage, ctor);
        }
    }
    fn.result->set_bool(done);
}

void as_object_hasownproperty(const call_record& fn) {
    bool found = false;
    if (fn.nargs == 1 && fn.this_ptr != nullptr) {
        swf_string name(fn.arg(0).to_string());
        found = fn.this_ptr->has_own_member(name);
    }
    fn.result->set_bool(found);
}

void as_object_watch(const call_record& fn) {
    bool done = false;
    if (fn.nargs >= 2 && fn.this_ptr != nullptr) {
        swf_string name(fn.arg(0).to_string());
        as_value userData(fn.nargs >= 3 ? fn.arg(2) : as_value::undefined());
        done = fn.this_ptr->watch(name, fn.arg(1).to_function(), userData);
    }
    fn.result->set_bool(done);
}

void as_object_unwatch(const call_record& fn) {
    bool done = false;
    if (fn.nargs == 1 && fn.this_ptr != nullptr) {
        swf_string name(fn.arg(0).to_string());
        done = fn.this_ptr->unwatch(name);
    }
    fn.result->set_bool(done);
}

void as_object_addeventlistener(const call_record& fn) {
    if (fn.nargs < 2) {
        return;
    }
    as_object* global = player_global(fn.get_player());
    if (global == nullptr) {
        return;
    }
    smart_ptr<as_object> keepGlobal(global);
    as_value flash;
    if (global->get_member(swf_string("flash"), &flash)) {
        as_value mouseEvent;
        global->get_member(swf_string("MouseEvent"), &mouseEvent);
    }
}

}  // namespace gameswf
