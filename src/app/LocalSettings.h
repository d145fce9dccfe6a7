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

// The certificate authorities (a PEM file) that the client's HTTPS transfers
// trust; empty for the system's own. Applied at start.
std::string getCaBundlePath();
void setCaBundlePath(const std::string& path);

// The host (with an optional ":port") of the main and of the test
// cross-shard document. The real hosts are not known to this build: both
// default to the local game server that scripts/run starts,
// "127.0.0.1:47102".
std::string getCrossShardHost();
void setCrossShardHost(const std::string& host);
std::string getCrossShardTestHost();
void setCrossShardTestHost(const std::string& host);

// The code that, typed as the login, reveals the login screen's
// administrator frame; empty (the default) never matches.
std::string getAdminAccessCode();

} // namespace LocalSettings

// The counter of completed game loads in "settings/log.amf".
std::string getLoadLogPath();
int getGameLoadCount();
void setGameLoadCount(int count);
