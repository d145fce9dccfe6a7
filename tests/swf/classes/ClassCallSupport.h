#pragma once

// Calls into the built-in classes as a script would: globals and members are
// read by name and called through the function API with the arguments on
// the environment's operand stack.

#include <string>
#include <vector>

#include "swf/script/as_environment.h"
#include "swf/script/as_object.h"
#include "swf/script/as_value.h"
#include "swf/script/player.h"

namespace class_call {

inline gameswf::as_value memberOf(gameswf::as_object* obj, const char* path)
{
    // "a.b.c" walks members.
    gameswf::as_value v(obj);
    std::string rest(path);
    while (!rest.empty()) {
        const size_t dot = rest.find('.');
        const std::string name = rest.substr(0, dot);
        gameswf::as_object* holder = v.to_object();
        gameswf::as_value next;
        if (holder != nullptr)
            holder->get_member(name.c_str(), &next);
        v = next;
        rest = dot == std::string::npos ? std::string() : rest.substr(dot + 1);
    }
    return v;
}

// Calls the function value with `self` as this.
inline gameswf::as_value callValue(const gameswf::as_value& func, gameswf::as_object* self,
                                   gameswf::as_environment& env, const std::vector<gameswf::as_value>& args)
{
    for (size_t i = args.size(); i > 0; --i)
        env.push(args[i - 1]);
    gameswf::as_value result;
    gameswf::as_value::call_function(&result, func, &env, gameswf::as_value(self), int(args.size()),
                                     env.get_top_index());
    env.drop(int(args.size()));
    return result;
}

// Calls the member method of the object.
inline gameswf::as_value callMethod(gameswf::as_object* self, const char* name, gameswf::as_environment& env,
                                    const std::vector<gameswf::as_value>& args = {})
{
    return callValue(memberOf(self, name), self, env, args);
}

// Calls a constructor of the global object by its path ("Color",
// "flash.geom.Point").
inline gameswf::as_value construct(gameswf::player* p, const char* path, gameswf::as_environment& env,
                                   const std::vector<gameswf::as_value>& args = {})
{
    return callValue(memberOf(p->get_global(), path), nullptr, env, args);
}

inline double numberOf(gameswf::as_object* obj, const char* name)
{
    return memberOf(obj, name).to_number();
}

inline std::string textOf(const gameswf::as_value& v)
{
    return v.to_string().c_str();
}

} // namespace class_call
