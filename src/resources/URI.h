#pragma once

#include <functional>
#include <string>

namespace core {
class Amf;
}

// The address of a resource: what the file is called (path), which version
// is meant (query) and where it lives (host: "ld" the bundle, "lw" the
// writable folder, anything else the server put in front of the path).
struct URI {
    URI() = default;
    URI(const std::string& path, const std::string& query, const std::string& host)
        : path(path), query(query), host(host)
    {
    }
    // Splits an address text: "static…" is a bundle file; anything else is a
    // file on the game server of the entry record ("info_domain" for shared
    // images, else "game_domain"; no host before the player has entered).
    explicit URI(const std::string& address);

    bool isLocal() const { return host == "ld" || host == "lw"; }
    // The path, then "&" (local) or "?" (network) and the query when there is
    // one.
    std::string pathWithQuery() const
    {
        if (query.empty())
            return path;
        return path + (isLocal() ? "&" : "?") + query;
    }
    // The download address of a network file; pathWithQuery for local ones.
    std::string url() const { return isLocal() ? pathWithQuery() : host + pathWithQuery(); }
    // The file system path of a local file; empty for network files and for
    // bundle names that would leave the bundle ("." or ".." segments, "\").
    std::string localPath() const;

    bool operator==(const URI& other) const
    {
        return path == other.path && query == other.query && host == other.host;
    }

    std::string path;
    std::string query;
    std::string host;
};

// The entry record of the current game connection, whose domains network
// addresses take (see URI(address)). The game installs the source at start;
// without a source, or while it gives null, there is no record.
void setEntryRecordSource(std::function<const core::Amf*()> source);
const core::Amf* currentEntryRecord();
