#include "app/Locale.h"

#include "core/MD5.h"
#include "platform/SystemInfo.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <cmath>
#include <locale>
#include <sstream>
#include <vector>

namespace locale_detail {

std::string& languageArgumentStorage()
{
    static std::string language;
    return language;
}

const std::vector<std::string>& localeList()
{
    static const std::vector<std::string> list = {"en", "de", "ru", "ja", "ko"};
    return list;
}

const char* const shortMonths[12] = {"янв", "февр", "март", "апр", "май", "июнь",
                                     "июль", "авг", "сент", "окт", "нояб", "дек"};
const char* const longMonths[12] = {"январь", "февраль", "март", "апрель", "май", "июнь",
                                    "июль", "август", "сентябрь", "октябрь", "ноябрь", "декабрь"};
// Monday first, as the names are kept.
const char* const shortWeekdays[7] = {"пн", "вт", "ср", "чт", "пт", "сб", "вс"};
const char* const longWeekdays[7] = {"понедельник", "вторник", "среда", "четверг",
                                     "пятница", "суббота", "воскресенье"};

std::vector<std::string> translated(const char* const* names, size_t count)
{
    std::vector<std::string> out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i)
        out.push_back(localizeText(std::string(names[i])));
    return out;
}

// The facet numbers weekdays from Sunday = 0.
std::vector<std::string> sundayFirst(const std::vector<std::string>& mondayFirst)
{
    std::vector<std::string> out;
    out.push_back(mondayFirst[6]);
    out.insert(out.end(), mondayFirst.begin(), mondayFirst.begin() + 6);
    return out;
}

// The seconds of 1400-01-01 and of 9999-12-31 23:59:59, the ends of the
// calendar the date library can print; moments from server data beyond them
// would otherwise throw.
constexpr int64_t firstSecond = -17987443200LL;
constexpr int64_t lastSecond = 253402300799LL;

} // namespace locale_detail

void setLanguageArgument(const std::string& language)
{
    locale_detail::languageArgumentStorage() = language;
}

const std::string& languageArgument()
{
    return locale_detail::languageArgumentStorage();
}

std::string getClientLanguage()
{
    const std::string& option = languageArgument();
    if (!option.empty())
        return option;
    return platform::systemLanguage();
}

bool isCjkLanguage()
{
    const std::string language = getClientLanguage();
    return language == "ko" || language == "ja" || language == "ch";
}

const std::string& getLocaleLanguage()
{
    const auto& list = locale_detail::localeList();
    const std::string language = getClientLanguage();
    for (const auto& entry : list) {
        if (entry == language)
            return entry;
    }
    return list.front();
}

namespace {

LocaleSource& installedLocaleSource()
{
    static LocaleSource source;
    return source;
}

const std::string* localeTranslationOf(const std::string& text)
{
    const LocaleSource& source = installedLocaleSource();
    return source.translation ? source.translation(md5Hex(text)) : nullptr;
}

} // namespace

void setLocaleSource(LocaleSource source)
{
    installedLocaleSource() = std::move(source);
}

std::string getLocalePath(const std::string& name)
{
    const LocaleSource& source = installedLocaleSource();
    const std::optional<std::string> override = source.languageOverride ? source.languageOverride() : std::nullopt;
    const std::string& language = override ? *override : getLocaleLanguage();
    return "static/data/locale_" + language + "/" + name;
}

std::string localizeText(const std::string& text)
{
    if (text.empty())
        return text;
    const std::string* translated = localeTranslationOf(text);
    return translated ? *translated : text;
}

std::string localizeText(std::string&& text)
{
    if (text.empty())
        return std::move(text);
    const std::string* translated = localeTranslationOf(text);
    return translated ? *translated : std::move(text);
}

std::string formatDateTime(const std::string& format, double seconds)
{
    namespace pt = boost::posix_time;
    if (!std::isfinite(seconds))
        return std::string();
    const double whole = std::trunc(seconds);
    if (whole < double(locale_detail::firstSecond) || whole > double(locale_detail::lastSecond))
        return std::string();
    const int64_t count = int64_t(whole);

    try {
        const pt::ptime epoch(boost::gregorian::date(1970, 1, 1));
        // Days and seconds apart: the seconds of a far moment do not fit the
        // library's 32-bit second count.
        const pt::ptime moment = epoch + boost::gregorian::days(long(count / 86400)) +
                                 pt::seconds(long(count % 86400));

        auto* facet = new pt::time_facet(format.c_str());
        facet->short_month_names(locale_detail::translated(locale_detail::shortMonths, 12));
        facet->long_month_names(locale_detail::translated(locale_detail::longMonths, 12));
        facet->short_weekday_names(
            locale_detail::sundayFirst(locale_detail::translated(locale_detail::shortWeekdays, 7)));
        facet->long_weekday_names(
            locale_detail::sundayFirst(locale_detail::translated(locale_detail::longWeekdays, 7)));

        std::ostringstream out;
        out.imbue(std::locale(std::locale::classic(), facet));
        out << moment;
        return out.str();
    } catch (const std::exception&) {
        return std::string();
    }
}

std::string reformatDate(const std::string& inputFormat, const std::string& outputFormat,
                         const std::string& text)
{
    namespace pt = boost::posix_time;
    pt::ptime moment(boost::date_time::not_a_date_time);
    try {
        std::istringstream in(text);
        in.imbue(std::locale(std::locale::classic(), new pt::time_input_facet(inputFormat)));
        in >> moment;
    } catch (const std::exception&) {
        moment = pt::ptime(boost::date_time::not_a_date_time);
    }
    if (moment.is_special())
        return std::string();
    const pt::ptime epoch(boost::gregorian::date(1970, 1, 1));
    const pt::time_duration since = moment - epoch;
    return formatDateTime(outputFormat, double(since.ticks() / since.ticks_per_second()));
}
