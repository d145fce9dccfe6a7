#include "swf/script/init_builtin_methods.h"

#include "swf/classes/as_boolean.h"
#include "swf/classes/as_number.h"
#include "swf/script/as_object.h"
#include "swf/script/builtin_methods.h"
#include "swf/script/call_record.h"

namespace gameswf {

namespace {

void builtinAdd(int table, const char* name, const as_value& value)
{
    member_table* t = builtin_methods(table);
    if (t != nullptr)
        t->emplace(swf_string(name), value);
}

void builtinAddUnavailable(int table, const char* const* names, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        builtinAdd(table, names[i], as_value(as_unavailable_function));
}

const char* const kBuiltinSpriteMethods[] = {
    "play", "stop", "gotoAndStop", "gotoAndPlay", "nextFrame", "prevFrame", "getBytesLoaded", "getBytesTotal",
    "swapDepths", "duplicateMovieClip", "getDepth", "createEmptyMovieClip", "removeMovieClip", "hitTest",
    "startDrag", "stopDrag", "loadMovie", "unloadMovie", "getNextHighestDepth", "createTextField", "attachMovie",
    "localToGlobal", "globalToLocal", "getRect", "getBounds", "setMask", "beginFill", "endFill", "lineTo",
    "moveTo", "curveTo", "clear", "lineStyle", "setFPS", "getPlayState", "addFrameScript"};

const char* const kBuiltinStringMethods[] = {
    "toString", "fromCharCode", "charCodeAt", "concat", "indexOf", "lastIndexOf", "slice", "split",
    "substring", "substr", "toLowerCase", "toUpperCase", "charAt"};

} // namespace

void as_unavailable_function(const call_record&) {}

void init_builtin_methods()
{
    builtinAdd(BUILTIN_OBJECT_METHODS, "addProperty", as_value(as_object_addproperty));
    builtinAdd(BUILTIN_OBJECT_METHODS, "registerClass", as_value(as_object_registerclass));
    builtinAdd(BUILTIN_OBJECT_METHODS, "hasOwnProperty", as_value(as_object_hasownproperty));
    builtinAdd(BUILTIN_OBJECT_METHODS, "watch", as_value(as_object_watch));
    builtinAdd(BUILTIN_OBJECT_METHODS, "unwatch", as_value(as_object_unwatch));
    builtinAdd(BUILTIN_OBJECT_METHODS, "addEventListener", as_value(as_object_addeventlistener));

    builtinAddUnavailable(BUILTIN_SPRITE_METHODS, kBuiltinSpriteMethods,
                          sizeof(kBuiltinSpriteMethods) / sizeof(kBuiltinSpriteMethods[0]));

    builtinAdd(BUILTIN_NUMBER_METHODS, "toString", as_value(as_number_tostring));
    builtinAdd(BUILTIN_NUMBER_METHODS, "valueOf", as_value(as_number_valueof));

    builtinAdd(BUILTIN_BOOLEAN_METHODS, "toString", as_value(as_boolean_tostring));
    builtinAdd(BUILTIN_BOOLEAN_METHODS, "valueOf", as_value(as_boolean_valueof));

    builtinAddUnavailable(BUILTIN_STRING_METHODS, kBuiltinStringMethods,
                          sizeof(kBuiltinStringMethods) / sizeof(kBuiltinStringMethods[0]));
    as_value length;
    length.set_property(as_value(as_unavailable_function), as_value());
    builtinAdd(BUILTIN_STRING_METHODS, "length", length);
}

} // namespace gameswf
