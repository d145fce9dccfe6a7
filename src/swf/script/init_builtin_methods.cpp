#include "swf/script/init_builtin_methods.h"

#include "swf/classes/as_boolean.h"
#include "swf/classes/as_number.h"
#include "swf/script/as_object.h"
#include "swf/script/builtin_methods.h"
#include "swf/script/call_record.h"

namespace gameswf {

namespace {

struct BuiltinEntry {
    int table;
    const char* name;
    as_c_function_ptr routine;
};

// In insertion order. Methods listed with as_unavailable_function answer
// undefined.
const BuiltinEntry kBuiltinEntries[] = {
    {BUILTIN_OBJECT_METHODS, "addProperty", as_object_addproperty},
    {BUILTIN_OBJECT_METHODS, "registerClass", as_object_registerclass},
    {BUILTIN_OBJECT_METHODS, "hasOwnProperty", as_object_hasownproperty},
    {BUILTIN_OBJECT_METHODS, "watch", as_object_watch},
    {BUILTIN_OBJECT_METHODS, "unwatch", as_object_unwatch},
    {BUILTIN_OBJECT_METHODS, "addEventListener", as_object_addeventlistener},
    {BUILTIN_NUMBER_METHODS, "toString", as_number_tostring},
    {BUILTIN_NUMBER_METHODS, "valueOf", as_number_valueof},
    {BUILTIN_BOOLEAN_METHODS, "toString", as_boolean_tostring},
    {BUILTIN_BOOLEAN_METHODS, "valueOf", as_boolean_valueof},
};

const char* const kBuiltinSpriteMethods[] = {
    "play", "stop", "gotoAndStop", "gotoAndPlay", "nextFrame", "prevFrame", "getBytesLoaded", "getBytesTotal",
    "swapDepths", "duplicateMovieClip", "getDepth", "createEmptyMovieClip", "removeMovieClip", "hitTest",
    "startDrag", "stopDrag", "loadMovie", "unloadMovie", "getNextHighestDepth", "createTextField", "attachMovie",
    "localToGlobal", "globalToLocal", "getRect", "getBounds", "setMask", "beginFill", "endFill", "lineTo",
    "moveTo", "curveTo", "clear", "lineStyle", "setFPS", "getPlayState", "addFrameScript"};

const char* const kBuiltinStringMethods[] = {
    "toString", "fromCharCode", "charCodeAt", "concat", "indexOf", "lastIndexOf", "slice", "split",
    "substring", "substr", "toLowerCase", "toUpperCase", "charAt"};

// A name already present keeps its entry.
void builtinAdd(int table, const char* name, const as_value& value)
{
    member_table* t = builtin_methods(table);
    if (t != nullptr)
        t->emplace(swf_string(name), value);
}

} // namespace

void as_unavailable_function(const call_record&) {}

void init_builtin_methods()
{
    for (const BuiltinEntry& e : kBuiltinEntries)
        builtinAdd(e.table, e.name, as_value(e.routine));
    for (const char* name : kBuiltinSpriteMethods)
        builtinAdd(BUILTIN_SPRITE_METHODS, name, as_value(as_unavailable_function));
    for (const char* name : kBuiltinStringMethods)
        builtinAdd(BUILTIN_STRING_METHODS, name, as_value(as_unavailable_function));
    // "length" of strings is a property without a setter.
    as_value length;
    length.set_property(as_value(as_unavailable_function), as_value());
    builtinAdd(BUILTIN_STRING_METHODS, "length", length);
}

} // namespace gameswf
