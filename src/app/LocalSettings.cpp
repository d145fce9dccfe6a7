#include "app/LocalSettings.h"

#include "app/UserScale.h"
#include "core/Amf.h"
#include "platform/WritableFolder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace localsettings_detail {

// A file is readable only when the decoder takes exactly its whole length:
// a short, longer or damaged file reads as absent.
bool readDocument(const std::string& path, core::Amf& out)
{
    out = core::Amf();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty() || bytes.size() > size_t(INT32_MAX))
        return false;
    core::Amf value;
    if (value.decode(bytes.data(), int32_t(bytes.size())) != int32_t(bytes.size()))
        return false;
    out = std::move(value);
    return true;
}

// Written beside the file and renamed over it, so a crash or a full disk in
// the middle of a write leaves the previous settings (and the client id)
// intact rather than a truncated file.
void writeDocument(const core::Amf& document, const std::string& path)
{
    const std::string temporary = path + ".tmp";
    if (document.writeToFile(temporary))
        std::rename(temporary.c_str(), path.c_str());
    else
        std::remove(temporary.c_str());
}

// The stored member when the file is readable, "data" is an object and
// holds the key; null otherwise.
const core::Amf* findSetting(const core::Amf& document, const char* key)
{
    const core::Amf* data = document.find("data");
    if (!data || !data->isArray())
        return nullptr;
    return data->find(key);
}

core::Amf& dataOf(core::Amf& document)
{
    core::Amf& data = document["data"];
    if (!data.isArray())
        data = core::Amf::makeArray();
    return data;
}

void storeSetting(const char* key, const core::Amf& value)
{
    const std::string path = LocalSettings::filePath();
    core::Amf document;
    LocalSettings::load(document, path);
    dataOf(document)[key] = value;
    writeDocument(document, path);
}

void removeSetting(const char* key)
{
    const std::string path = LocalSettings::filePath();
    core::Amf document;
    LocalSettings::load(document, path);
    dataOf(document).erase(key);
    writeDocument(document, path);
}

// The common getter: the default without writing when the file is
// unreadable (or writing it too, for the getters that do); the default
// written back when the key is missing; else the stored value as a boolean.
bool readFlag(const char* key, bool fallback, bool writeWhenUnreadable)
{
    core::Amf document;
    if (!readDocument(LocalSettings::filePath(), document)) {
        if (writeWhenUnreadable)
            storeSetting(key, core::Amf(fallback));
        return fallback;
    }
    const core::Amf* value = findSetting(document, key);
    if (!value) {
        storeSetting(key, core::Amf(fallback));
        return fallback;
    }
    return value->toBool();
}

} // namespace localsettings_detail

namespace LocalSettings {

std::string filePath()
{
    return platform::writableFolder() + "settings/settings.amf";
}

void load(core::Amf& document, const std::string& path)
{
    core::Amf read;
    localsettings_detail::readDocument(path, read);
    const core::Amf* version = read.isArray() ? read.find("version") : nullptr;
    if (version && version->isInt() && version->intValue() == 0)
        document = std::move(read);
    else
        document = core::Amf();
    document["version"] = core::Amf(int32_t(0));
}

int getScreenScale()
{
    core::Amf document;
    if (localsettings_detail::readDocument(filePath(), document)) {
        if (const core::Amf* value = localsettings_detail::findSetting(document, "screenScale"))
            return value->toInt();
    }
    return int(userScale * 100.0f);
}

void setScreenScale(int percent)
{
    localsettings_detail::storeSetting("screenScale", core::Amf(int32_t(percent)));
}

bool getFullscreen()
{
    return localsettings_detail::readFlag("fullscreen", false, false);
}

void setFullscreen(bool on)
{
    localsettings_detail::storeSetting("fullscreen", core::Amf(on));
}

bool getUseHttp()
{
    core::Amf document;
    if (!localsettings_detail::readDocument(filePath(), document))
        return true;
    const core::Amf* value = localsettings_detail::findSetting(document, "tcpDisabled");
    if (!value) {
        setUseHttp(false);
        return false;
    }
    return !value->toBool();
}

void setUseHttp(bool on)
{
    localsettings_detail::storeSetting("tcpDisabled", core::Amf(!on));
}

bool isTcpTemporarilyDisabled()
{
    core::Amf document;
    if (!localsettings_detail::readDocument(filePath(), document))
        return false;
    const core::Amf* value =
        localsettings_detail::findSetting(document, "tcpTemporaryDisabledTimeInSeconds");
    if (!value)
        return false;
    const double now = double(std::time(nullptr));
    return now - value->toDouble() < 86400.0;
}

void markTcpTemporarilyDisabled(bool on)
{
    if (on)
        localsettings_detail::storeSetting("tcpTemporaryDisabledTimeInSeconds",
                                           core::Amf(double(std::time(nullptr))));
    else
        localsettings_detail::removeSetting("tcpTemporaryDisabledTimeInSeconds");
}

bool getUseBackgroundDownloader()
{
    return localsettings_detail::readFlag("useBackgroundDownloader", false, true);
}

void setUseBackgroundDownloader(bool on)
{
    localsettings_detail::storeSetting("useBackgroundDownloader", core::Amf(on));
}

bool getForceBackgroundDownloadOn3g()
{
    if (getUseBackgroundDownloader())
        return true;
    return localsettings_detail::readFlag("forceBackgroundDownloadOn3g", false, true);
}

void clearForceBackgroundDownloadOn3g()
{
    localsettings_detail::storeSetting("forceBackgroundDownloadOn3g", core::Amf(false));
}

bool getCacheOnSd()
{
    return localsettings_detail::readFlag("cacheOnSd", false, false);
}

bool getNeedToClearCache()
{
    return localsettings_detail::readFlag("needToClearCache", false, false);
}

void clearNeedToClearCache()
{
    localsettings_detail::storeSetting("needToClearCache", core::Amf(false));
}

std::string getClientId()
{
    core::Amf document;
    std::string id;
    if (localsettings_detail::readDocument(filePath(), document)) {
        if (const core::Amf* value = localsettings_detail::findSetting(document, "ccid"))
            id = value->toString();
    }
    if (!id.empty())
        return id;
    static const char digits[] = "0123456789ABCDEF";
    for (int i = 0; i < 16; ++i)
        id += digits[std::rand() % 16];
    localsettings_detail::storeSetting("ccid", core::Amf(id));
    return id;
}

namespace textsettings_detail {

std::string readText(const char* key, const std::string& fallback)
{
    core::Amf document;
    if (!::localsettings_detail::readDocument(LocalSettings::filePath(), document))
        return fallback;
    const core::Amf* value = ::localsettings_detail::findSetting(document, key);
    return value && value->isString() ? value->toString() : fallback;
}

const char* const kLocalGameServerHost = "127.0.0.1:47102";

} // namespace textsettings_detail

std::string getCaBundlePath() { return textsettings_detail::readText("caBundle", std::string()); }

void setCaBundlePath(const std::string& path) { ::localsettings_detail::storeSetting("caBundle", core::Amf(path)); }

std::string getCrossShardHost()
{
    return textsettings_detail::readText("crossShardHost", textsettings_detail::kLocalGameServerHost);
}

void setCrossShardHost(const std::string& host)
{
    ::localsettings_detail::storeSetting("crossShardHost", core::Amf(host));
}

std::string getCrossShardTestHost()
{
    return textsettings_detail::readText("crossShardTestHost", textsettings_detail::kLocalGameServerHost);
}

void setCrossShardTestHost(const std::string& host)
{
    ::localsettings_detail::storeSetting("crossShardTestHost", core::Amf(host));
}

std::string getAdminAccessCode()
{
    return textsettings_detail::readText("adminAccessCode", std::string());
}

} // namespace LocalSettings

std::string getLoadLogPath()
{
    return platform::writableFolder() + "settings/log.amf";
}

int getGameLoadCount()
{
    const std::string path = getLoadLogPath();
    core::Amf document;
    if (!localsettings_detail::readDocument(path, document))
        return 0;
    // Unlike the settings file, a missing, null or false "version" counts as
    // 0 here.
    if (std::as_const(document)["version"].toInt() != 0)
        return 0;
    core::Amf* data = document.find("data");
    if (data && data->isArray() && data->hasKey("isFirstGameLoad")) {
        // Files of earlier clients kept only whether the first load was still
        // to come.
        const bool first = (*data)["isFirstGameLoad"].toBool();
        (*data)["gameLoadCount"] = core::Amf(int32_t(first ? 0 : 1));
        data->erase("isFirstGameLoad");
        localsettings_detail::writeDocument(document, path);
    }
    const core::Amf* count = localsettings_detail::findSetting(document, "gameLoadCount");
    return count ? count->toInt() : 0;
}

void setGameLoadCount(int count)
{
    const std::string path = getLoadLogPath();
    core::Amf document;
    localsettings_detail::readDocument(path, document);
    document["version"] = core::Amf(int32_t(0));
    core::Amf& data = localsettings_detail::dataOf(document);
    data["gameLoadCount"] = core::Amf(int32_t(count));
    data.erase("isFirstGameLoad");
    localsettings_detail::writeDocument(document, path);
}
