#include "data/Settings.h"

#include "app/LogMask.h"

namespace settings_describe_detail {

core::Amf toAmf(int32_t v) { return core::Amf(v); }
core::Amf toAmf(double v) { return core::Amf(v); }
core::Amf toAmf(bool v) { return core::Amf(v); }
core::Amf toAmf(const std::string& v) { return core::Amf(v); }
core::Amf toAmf(const core::Amf& v) { return v; }
core::Amf toAmf(const ExpressionTree&) { return core::Amf("(condition)"); }
template <class T>
core::Amf toAmf(const boost::optional<T>& v)
{
    return v ? toAmf(*v) : core::Amf();
}
template <class T>
core::Amf toAmf(const AmfLongMap<T>& table)
{
    core::Amf out = core::Amf::makeArray();
    for (const auto& e : table)
        out[std::to_string(e.first)] = toAmf(e.second);
    return out;
}

} // namespace settings_describe_detail

std::string describeSettings(const Settings& settings)
{
    core::Amf fields = core::Amf::makeArray();
#define TARVENOR_SETTINGS_DESCRIBE(index, key, Type, name) \
    if (settings.has<index>())                             \
        fields[key] = settings_describe_detail::toAmf(settings.get<index>());
    SETTINGS_FIELDS(TARVENOR_SETTINGS_DESCRIBE)
#undef TARVENOR_SETTINGS_DESCRIBE
    return Vesku::Log::maskSecrets(fields).dump();
}
