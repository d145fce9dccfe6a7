#include "core/SafeFormat.h"

#include <boost/format.hpp>

#include <exception>

namespace safe_format_detail {

std::string formatArgs(const std::string& format, const Arg* args, size_t count)
{
    try {
        boost::format f(format);
        for (size_t n = 0; n < count; ++n) {
            const Arg& a = args[n];
            switch (a.kind) {
            case Arg::Bool: f % bool(a.i); break;
            case Arg::Char: f % char(a.i); break;
            case Arg::SChar: f % static_cast<signed char>(a.i); break;
            case Arg::UChar: f % static_cast<unsigned char>(a.u); break;
            case Arg::Short: f % short(a.i); break;
            case Arg::UShort: f % static_cast<unsigned short>(a.u); break;
            case Arg::Int: f % int(a.i); break;
            case Arg::UInt: f % unsigned(a.u); break;
            case Arg::Long: f % long(a.i); break;
            case Arg::ULong: f % static_cast<unsigned long>(a.u); break;
            case Arg::LLong: f % a.i; break;
            case Arg::ULLong: f % a.u; break;
            case Arg::Float: f % float(a.f); break;
            case Arg::Double: f % double(a.f); break;
            case Arg::LDouble: f % a.f; break;
            case Arg::CStr: f % (a.s ? a.s : "(null)"); break;
            case Arg::Text: f % a.text; break;
            }
        }
        return f.str();
    } catch (const std::exception&) {
        return format;
    }
}

} // namespace safe_format_detail
