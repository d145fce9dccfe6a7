#pragma once

#include <string>

// The address of a resource: what the file is called (path), which version
// is meant (query) and where it lives (host: "ld" the bundle, "lw" the
// writable folder, anything else the server put in front of the path).
struct URI {
    URI() = default;
    URI(const std::string& path, const std::string& query, const std::string& host)
        : path(path), query(query), host(host)
    {
    }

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

    bool operator==(const URI& other) const
    {
        return path == other.path && query == other.query && host == other.host;
    }

    std::string path;
    std::string query;
    std::string host;
};
