#pragma once

#include <functional>
#include <optional>
#include <string>

// The client's language, the locale of its localized resources, and the
// translation of the Russian texts it shows.

// The value of the "lang=" start-up option (empty when not given); stored by
// the program entry before anything asks for the language.
void setLanguageArgument(const std::string& language);
const std::string& languageArgument();

// The "lang=" option when given, else the system language, asked anew at
// every call.
std::string getClientLanguage();

// Korean, Japanese and Chinese clients draw TrueType labels. The program's
// code for Chinese is "ch".
bool isCjkLanguage();

// The client language when it is one of the supported locales "en", "de",
// "ru", "ja", "ko"; "en" otherwise.
const std::string& getLocaleLanguage();

// Where the texts' translation and the player's language choice come from:
// the game installs the source at start (World). Without one there is no
// override and every text shows as written.
struct LocaleSource {
    // The language chosen over the system's; empty without a choice.
    std::function<std::optional<std::string>()> languageOverride;
    // The translation stored under an MD5 digest (32 lowercase hex digits);
    // null without one.
    std::function<const std::string*(const std::string& digest)> translation;
};
void setLocaleSource(LocaleSource source);

// "static/data/locale_" + language + "/" + name, the language being the
// source's override when set, else the locale language.
std::string getLocalePath(const std::string& name);

// The translation stored under the MD5 digest of the text (even an empty
// one); the text itself when there is none or the text is empty.
std::string localizeText(const std::string& text);
std::string localizeText(std::string&& text);

// Prints the moment (seconds since 1970-01-01 00:00:00, already shifted to
// the wanted local time) with a strftime-like format, month and weekday names
// translated. A moment outside the calendar's range gives the empty text.
std::string formatDateTime(const std::string& format, double seconds);

// Parses the text with the input format and prints it with the output
// format; a text that does not parse gives the empty text.
std::string reformatDate(const std::string& inputFormat, const std::string& outputFormat,
                         const std::string& text);
