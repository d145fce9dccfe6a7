#include "swf/script/as_environment.h"

#include "swf/avm1/with_stack_entry.h"
#include "swf/script/as_object.h"
#include "swf/script/execution_budget.h"
#include "swf/script/member_table.h"
#include "swf/script/player_services.h"
#include "swf/script/standard_member.h"

#include <cstring>
#include <string>

namespace gameswf {

namespace {

as_value& environmentScratch() {
    static thread_local as_value value;
    value.set_undefined();
    return value;
}

bool environmentSameLocalName(const swf_string& a, const swf_string& b) {
    return a.size() == b.size() && std::memcmp(a.c_str(), b.c_str(), size_t(a.size())) == 0;
}

}  // namespace

as_environment::as_environment(player* p) {
    m_player = player_as_ref_counted(p);
    as_object* global = player_global(p);
    if (global != nullptr) {
        m_scope_stack.push(global);
    }
}

as_environment::~as_environment() {
    m_player = nullptr;
    m_local_frames.clear();
    m_target = nullptr;
    m_local_registers.clear();
    for (int i = 0; i < GLOBAL_REGISTER_COUNT; ++i) {
        m_global_register[i].set_undefined();
    }
    m_scope_stack.set_height(0);
    m_stack.set_height(0);
}

player* as_environment::get_player() const {
    ref_counted* p = m_player.get_ptr();
    return p ? player_from_ref_counted(p) : nullptr;
}

as_object* as_environment::global_object() const {
    return player_global(get_player());
}

as_object* as_environment::root_movie() const {
    return player_root_movie(get_player());
}

as_value& as_environment::global_register(int reg) {
    if (reg < 0 || reg >= GLOBAL_REGISTER_COUNT) {
        return environmentScratch();
    }
    return m_global_register[reg];
}

as_value& as_environment::local_register(int reg) {
    int frame = m_register_frames.empty() ? 0 : m_register_frames.back();
    int count = int(m_local_registers.size());
    if (reg < 0 || reg >= frame || reg >= count) {
        return environmentScratch();
    }
    return m_local_registers[size_t(count - 1 - reg)];
}

void as_environment::add_local_registers(int count) {
    if (count < 0) {
        count = 0;
    }
    m_local_registers.resize(m_local_registers.size() + size_t(count));
    m_register_frames.push_back(count);
}

void as_environment::drop_local_registers(int count) {
    if (count < 0) {
        count = 0;
    }
    size_t n = size_t(count) < m_local_registers.size() ? size_t(count) : m_local_registers.size();
    m_local_registers.resize(m_local_registers.size() - n);
    if (!m_register_frames.empty()) {
        m_register_frames.pop_back();
    }
}

void as_environment::set_target(as_object* target) {
    m_target = target;
}

void as_environment::set_target(const as_value& target, as_object* default_target) {
    if (target.is_object()) {
        smart_ptr<as_object> obj = find_target(m_target.get_ptr(), target);
        if (obj != nullptr && obj->is(AS_CHARACTER)) {
            m_target = obj;
        }
        return;
    }
    if (target.is_string()) {
        if (target.to_string().size() == 0) {
            m_target = default_target;
            return;
        }
        if (m_target == nullptr) {
            return;
        }
        smart_ptr<as_object> obj = find_target(m_target.get_ptr(), target);
        if (obj != nullptr && obj->is(AS_CHARACTER)) {
            m_target = obj;
        }
    }
}

void as_environment::get_variable(const swf_string& varname, const with_stack& with, as_value* val) {
    if (val == nullptr) {
        return;
    }
    val->set_undefined();
    swf_string path;
    swf_string name;
    if (!parse_path(varname, &path, &name)) {
        get_variable_raw(varname, with, val);
        return;
    }
    as_value pathValue(path);
    smart_ptr<as_object> obj =
        m_target != nullptr ? find_target(m_target.get_ptr(), pathValue) : smart_ptr<as_object>(pathValue.to_object());
    if (obj == nullptr) {
        as_object* global = global_object();
        if (global != nullptr) {
            obj = find_target(global, pathValue);
        }
    }
    if (obj != nullptr) {
        obj->get_member(name, val);
    }
}

void as_environment::get_variable_raw(const swf_string& varname, const with_stack& with, as_value* val) {
    if (val == nullptr) {
        return;
    }
    val->set_undefined();
    for (size_t i = with.size(); i > 0; --i) {
        smart_ptr<as_object> obj(with[i - 1].m_object);
        if (obj != nullptr && obj->get_member(varname, val)) {
            return;
        }
    }
    as_value* local = find_local(varname);
    if (local != nullptr) {
        *val = *local;
        return;
    }
    if (m_target != nullptr) {
        smart_ptr<as_object> target(m_target);
        if (target->get_member(varname, val)) {
            return;
        }
    }
    player* p = get_player();
    if (p == nullptr) {
        return;
    }
    standard_member id = find_standard_member(varname);
    if (id == MTHIS) {
        if (m_target != nullptr && m_target->is(AS_CHARACTER)) {
            val->set_object(m_target.get_ptr());
        } else {
            val->set_null();
        }
        return;
    }
    if (id == M_ROOT || id == M_LEVEL0) {
        val->set_object(player_root_movie(p));
        return;
    }
    as_object* global = player_global(p);
    if (id == M_GLOBAL) {
        val->set_object(global);
        return;
    }
    if (global != nullptr) {
        smart_ptr<as_object> keep(global);
        global->get_member(varname, val);
    }
}

void as_environment::set_variable(const swf_string& varname, const as_value& val, const with_stack& with) {
    swf_string path;
    swf_string name;
    if (parse_path(varname, &path, &name)) {
        if (m_target == nullptr) {
            return;
        }
        smart_ptr<as_object> obj = find_target(m_target.get_ptr(), as_value(path));
        if (obj != nullptr && obj->is(AS_CHARACTER)) {
            obj->set_member(name, val);
        }
        return;
    }
    for (size_t i = with.size(); i > 0; --i) {
        smart_ptr<as_object> obj(with[i - 1].m_object);
        if (obj != nullptr && obj->get_member(varname, nullptr)) {
            obj->set_member(varname, val);
            return;
        }
    }
    as_value* local = find_local(varname);
    if (local != nullptr) {
        *local = val;
        return;
    }
    if (m_target != nullptr) {
        smart_ptr<as_object> target(m_target);
        target->set_member(varname, val);
        return;
    }
    add_local(varname, val);
}

as_value* as_environment::find_local(const swf_string& name) {
    for (size_t i = m_local_frames.size(); i > 0; --i) {
        frame_slot& slot = m_local_frames[i - 1];
        if (slot.m_name.size() > 0 && environmentSameLocalName(slot.m_name, name)) {
            return &slot.m_value;
        }
    }
    return nullptr;
}

void as_environment::add_local(const swf_string& name, const as_value& val) {
    // Frame markers are always added: a call must be able to cut back.
    if (name.size() > 0 && !execution_budget::current().fits_entries(int64_t(m_local_frames.size()) + 1)) {
        return;
    }
    as_value copy(val);
    m_local_frames.emplace_back(name, copy);
}

void as_environment::declare_local(const swf_string& name, const as_value& val) {
    for (size_t i = m_local_frames.size(); i > 0; --i) {
        frame_slot& slot = m_local_frames[i - 1];
        if (slot.m_name.size() == 0) {
            break;
        }
        if (environmentSameLocalName(slot.m_name, name)) {
            slot.m_value = val;
            return;
        }
    }
    add_local(name, val);
}

void as_environment::set_local_frame_size(int size) {
    if (size < 0) {
        size = 0;
    }
    if (size_t(size) < m_local_frames.size()) {
        m_local_frames.resize(size_t(size));
    }
}

bool as_environment::parse_path(const swf_string& text, swf_string* path, swf_string* name) {
    std::string s(text.c_str(), size_t(text.size()));
    size_t colon = s.rfind(':');
    if (colon != std::string::npos) {
        std::string p = s.substr(0, colon);
        if (colon > 1 && s[colon - 1] == '/') {
            p.erase(p.size() - 1);
        }
        if (path != nullptr) {
            *path = p.c_str();
        }
        if (name != nullptr) {
            *name = s.c_str() + colon + 1;
        }
        return true;
    }
    size_t dot = s.rfind('.');
    if (dot != std::string::npos) {
        if (path != nullptr) {
            *path = s.substr(0, dot).c_str();
        }
        if (name != nullptr) {
            *name = s.c_str() + dot + 1;
        }
        return true;
    }
    return false;
}

smart_ptr<as_object> as_environment::find_target(as_object* start, const as_value& path) {
    if (!path.is_string()) {
        return smart_ptr<as_object>(path.to_object());
    }
    std::string text(path.to_string().c_str(), size_t(path.to_string().size()));
    smart_ptr<as_object> obj(start);
    size_t pos = 0;
    if (!text.empty() && text[0] == '/') {
        obj = start ? player_root_movie(start->get_player()) : nullptr;
        pos = 1;
    }
    execution_budget& budget = execution_budget::current();
    // Walked in a loop, one unit per step: a path can be as long as a string.
    while (obj != nullptr && pos < text.size()) {
        if (!budget.charge()) {
            return smart_ptr<as_object>();
        }
        size_t sep = text.find('/', pos);
        if (sep == std::string::npos) {
            size_t dot = text.find('.', pos);
            if (dot != std::string::npos && !(dot + 1 < text.size() && text[dot + 1] == '.')) {
                sep = dot;
            }
        }
        as_value member;
        if (sep == std::string::npos) {
            obj->get_member(swf_string(text.c_str() + pos), &member);
            return smart_ptr<as_object>(member.to_object());
        }
        std::string part = text.substr(pos, sep - pos);
        if (!obj->get_member(swf_string(part.c_str()), &member)) {
            return smart_ptr<as_object>();
        }
        obj = member.to_object();
        pos = sep + 1;
    }
    return obj;
}

}  // namespace gameswf
