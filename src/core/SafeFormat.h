#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <type_traits>

// safeFormat(format, args...): boost::format fed the arguments in order. Any
// format error (bad directive, too few or too many arguments) gives the format
// text back unchanged, so a broken translation never throws or loses its text.
//
// The arguments keep their own type up to the formatter (so "%x", "%.2f" or
// "%c" behave as boost::format does with them); boost/format.hpp itself stays
// in SafeFormat.cpp. Types without a built-in slot are streamed to text first.

namespace safe_format_detail {

struct Arg {
    enum Kind : unsigned char {
        Bool, Char, SChar, UChar, Short, UShort, Int, UInt, Long, ULong, LLong, ULLong,
        Float, Double, LDouble, CStr, Text
    };
    Kind kind = Text;
    long long i = 0;
    unsigned long long u = 0;
    long double f = 0;
    const char* s = nullptr;
    std::string text;
};

std::string formatArgs(const std::string& format, const Arg* args, size_t count);

template <typename T>
Arg makeArg(const T& v)
{
    using D = std::decay_t<T>;
    Arg a;
    if constexpr (std::is_same_v<D, bool>) {
        a.kind = Arg::Bool;
        a.i = v;
    } else if constexpr (std::is_same_v<D, char>) {
        a.kind = Arg::Char;
        a.i = v;
    } else if constexpr (std::is_same_v<D, signed char>) {
        a.kind = Arg::SChar;
        a.i = v;
    } else if constexpr (std::is_same_v<D, unsigned char>) {
        a.kind = Arg::UChar;
        a.u = v;
    } else if constexpr (std::is_same_v<D, short>) {
        a.kind = Arg::Short;
        a.i = v;
    } else if constexpr (std::is_same_v<D, unsigned short>) {
        a.kind = Arg::UShort;
        a.u = v;
    } else if constexpr (std::is_same_v<D, int>) {
        a.kind = Arg::Int;
        a.i = v;
    } else if constexpr (std::is_same_v<D, unsigned>) {
        a.kind = Arg::UInt;
        a.u = v;
    } else if constexpr (std::is_same_v<D, long>) {
        a.kind = Arg::Long;
        a.i = v;
    } else if constexpr (std::is_same_v<D, unsigned long>) {
        a.kind = Arg::ULong;
        a.u = v;
    } else if constexpr (std::is_same_v<D, long long>) {
        a.kind = Arg::LLong;
        a.i = v;
    } else if constexpr (std::is_same_v<D, unsigned long long>) {
        a.kind = Arg::ULLong;
        a.u = v;
    } else if constexpr (std::is_same_v<D, float>) {
        a.kind = Arg::Float;
        a.f = v;
    } else if constexpr (std::is_same_v<D, double>) {
        a.kind = Arg::Double;
        a.f = v;
    } else if constexpr (std::is_same_v<D, long double>) {
        a.kind = Arg::LDouble;
        a.f = v;
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        a.kind = Arg::CStr;
        a.s = v;
    } else if constexpr (std::is_same_v<D, std::string>) {
        a.kind = Arg::Text;
        a.text = v;
    } else {
        std::ostringstream os;
        os << v;
        a.kind = Arg::Text;
        a.text = os.str();
    }
    return a;
}

} // namespace safe_format_detail

template <typename... Args>
std::string safeFormat(const std::string& format, const Args&... args)
{
    static_assert(sizeof...(Args) <= 6, "safeFormat takes at most six arguments");
    const safe_format_detail::Arg list[] = {safe_format_detail::makeArg(args)..., safe_format_detail::Arg()};
    return safe_format_detail::formatArgs(format, list, sizeof...(Args));
}

template <typename... Args>
std::string safeFormat(const char* format, const Args&... args)
{
    return safeFormat(std::string(format ? format : ""), args...);
}
