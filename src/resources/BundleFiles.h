#pragma once

#include <boost/optional.hpp>

#include <string>
#include <unordered_map>
#include <utility>

// writable folder + "settings/intro_videos.amf": the intro videos named by
// the static data, so a later start finds their cached copies.
std::string introVideoListPath();
// writable folder + "settings/translations.amf": the address of the
// translation file last loaded per language.
std::string translationListPath();

// The full path of the first regular file below the bundle folder whose name
// begins with the prefix (any name for an empty prefix), or the empty text.
// Folders are walked depth first, entries in byte order of their names, so
// one bundle gives one answer.
std::string findBundleFile(const std::string& folder, const std::string& prefix);

// Language code -> address text, from "settings/translations.amf"; empty
// when the file is missing or not one whole AMF3 object.
std::unordered_map<std::string, std::string> readTranslationList();

// The bundle folder and file name prefix of a language's shipped
// translation.
boost::optional<std::pair<std::string, std::string>> defaultTranslationFile(const std::string& language);
