#pragma once

#include <string>

namespace core {
class Amf;
}

// The machine-local settings in "settings/settings.amf": one AMF3 object
// {"version": 0, "data": {...}}. No cache: every call reads and writes the
// file afresh, so a setter's value is seen by the next getter.
namespace LocalSettings {

std::string filePath();

// The document a setter starts from: the file's content when it is readable
// and its "version" is the integer 0, otherwise an empty document; either
// way "version" is the integer 0 afterwards.
void load(core::Amf& document, const std::string& path);

// Percent; without a stored value userScale × 100. Never written back.
int getScreenScale();
void setScreenScale(int percent);

bool getFullscreen();
void setFullscreen(bool on);

// The game connection over HTTP instead of TCP. Stored as its negation,
// "tcpDisabled".
bool getUseHttp();
void setUseHttp(bool on);

// TCP is avoided for a day after the mark.
bool isTcpTemporarilyDisabled();
void markTcpTemporarilyDisabled(bool on);

bool getUseBackgroundDownloader();
void setUseBackgroundDownloader(bool on);

bool getForceBackgroundDownloadOn3g();
void clearForceBackgroundDownloadOn3g();

bool getCacheOnSd();

bool getNeedToClearCache();
void clearNeedToClearCache();

// The 16-character installation id sent with every enter; made and stored
// when missing or empty.
std::string getClientId();

} // namespace LocalSettings

// The counter of completed game loads in "settings/log.amf".
std::string getLoadLogPath();
int getGameLoadCount();
void setGameLoadCount(int count);
