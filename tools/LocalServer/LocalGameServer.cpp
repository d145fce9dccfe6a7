// The scripted local game server. It serves, on 127.0.0.1 only:
//  - the game protocol over TCP (4-byte big-endian length + AMF3 per message);
//  - over HTTP and HTTPS: the account script ("/auth.php?action=...&output=amf"),
//    the cross-shard list ("/shared/data/crossshard.amf") and the game protocol
//    ("/game/<session>": commands are POSTed, a POST of one zero byte is the
//    long poll answered with length-prefixed frames);
//  - over HTTP and HTTPS, folders served under path prefixes (the scenario's
//    "files": {"/prefix/": "/folder"}) with "Range: bytes=N-" (206 and
//    Content-Range) and per-path faults (the scenario's "fileFaults": {path:
//    {"cutAfter": K, "times": n, "ignoreRange": true, "status": 500,
//    "stall": true}}: a fault applies to the first n answers of the path, all
//    of them without "times"; hostile file servers: "hugeLength": N serves a
//    made-up file of N bytes (Range honoured) without holding it in memory,
//    "noLength": true leaves out Content-Length and ends the body by closing,
//    "changesAfter": n serves another version of the file (other bytes, ETag
//    and Last-Modified) from the answer n on, "ignoreIfRange": true answers a
//    Range even when If-Range names another version, "trickle": B with
//    "trickleMs": T sends B bytes every T milliseconds). Every file answer
//    carries an ETag and a Last-Modified and honours If-Range. Each such
//    request is appended to the
//    scenario's "requestLog" file as "METHOD PATH QUERY RANGE STATUS" ("-"
//    for an empty query or range);
//  - a generated world of static data (tools/WorldGenerator; --world DIR or
//    the scenario's "world"): its "data" folder under "/data/", the enter
//    reply's "config", "swf_path" and "dataFiles" naming it, and each table
//    "/data/amf/<key>.amf" answered only when "ux" is the mtime the
//    configuration document lists for the key (404 otherwise).
// The account script logs every request's action with its form and cookies
// masked; "checkCrossProjectToken" takes the scenario's one-time
// "crossProjectTokens" ({token: e-mail}); "enter" and "getUsers" take a
// launcher's cookie "user" naming a character (uid or nick); "enter" answers
// the character's uid as "cid" and the account's "email".
// Usage: LocalGameServer [--port N] [--http-port N] [--https-port N]
//        [--scenario FILE] [--world DIR] [--tls-dir DIR] [--port-file FILE]
//        [--fault MODE] [--fault-path PREFIX] [--flood-rate N] [--flood-count N]
//        [--quiet]
// HTTP faults ("empty-body", "empty-redirect", "stall-headers") hit every
// HTTP request, or with --fault-path only those whose path starts with it.
// "flood" pushes --flood-rate messages per second (default 100000) to each
// player after "enter", --flood-count in all (default: no end); each carries
// one "guestExceeded" event whose "n" counts from 0.
// Ports default to 0 (any free port); the chosen ones are printed and written to
// the port file as "tcp=N\nhttp=N\nhttps=N\nca=PATH\n".

#include "AccountActions.h"
#include "Scenario.h"
#include "TestCertificates.h"

#include "app/LogMask.h"
#include "core/Amf.h"
#include "core/Base64.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>

#include <chrono>
#include <sys/stat.h>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace asio = boost::asio;
using asio::ip::tcp;

namespace localserver {

namespace {

// Frames and bodies beyond this are refused: a test server must not be made
// to buffer without end either.
constexpr uint32_t kMaxMessage = 64u << 20;
constexpr int kLongPollSeconds = 20;

bool gQuiet = false;

void logLine(const std::string& line)
{
    if (!gQuiet)
        std::cout << line << std::endl;
}

double nowSeconds()
{
    using namespace std::chrono;
    return double(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()) / 1000.0;
}

std::string randomHex(size_t n)
{
    static std::mt19937_64 rng{std::random_device{}()};
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += digits[rng() % 16];
    return s;
}

std::vector<uint8_t> frame(const core::Amf& v)
{
    std::vector<uint8_t> body = v.encodeToBytes();
    std::vector<uint8_t> out(4 + body.size());
    uint32_t n = uint32_t(body.size());
    out[0] = uint8_t(n >> 24);
    out[1] = uint8_t(n >> 16);
    out[2] = uint8_t(n >> 8);
    out[3] = uint8_t(n);
    if (!body.empty())
        std::memcpy(out.data() + 4, body.data(), body.size());
    return out;
}

// Secrets never reach the server's output either.
std::string maskedDump(const core::Amf& v) { return Vesku::Log::maskSecrets(v).logText(); }

std::string urlDecode(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(uint8_t(s[i + 1])) &&
                   std::isxdigit(uint8_t(s[i + 2]))) {
            out += char(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::map<std::string, std::string> parseForm(const std::string& body)
{
    std::map<std::string, std::string> out;
    std::stringstream ss(body);
    std::string pair;
    while (std::getline(ss, pair, '&')) {
        auto eq = pair.find('=');
        if (eq == std::string::npos)
            out[urlDecode(pair)] = "";
        else
            out[urlDecode(pair.substr(0, eq))] = urlDecode(pair.substr(eq + 1));
    }
    return out;
}

std::string toLower(std::string s)
{
    for (auto& c : s)
        c = char(std::tolower(uint8_t(c)));
    return s;
}

} // namespace

struct Options {
    int tcpPort = 0;
    int httpPort = 0;
    int httpsPort = 0;
    std::string scenario;
    std::string tlsDir;
    std::string portFile;
    std::string fault;
    std::string faultPath;
    int64_t floodRate = 100000;
    int64_t floodCount = -1;
    std::string world;
};

// One player's game connection, over TCP or over HTTP's long poll.
struct GamePeer {
    virtual ~GamePeer() = default;
    virtual void deliver(const core::Amf& message) = 0;
    virtual void closePeer() = 0;
    // Bytes (or messages' worth) delivered but not yet taken by the client.
    virtual size_t backlog() const = 0;
    bool entered = false;
    std::string nick;
};

class Server {
public:
    Server(asio::io_context& io, Scenario scenario, Options options)
        : io_(io), scenario_(std::move(scenario)), options_(std::move(options))
    {
        fault_ = options_.fault.empty() ? scenario_.fault() : options_.fault;
        for (const auto& k : scenario_.doc["keys"].dense())
            keys_[k.toString()] = "";
        world_ = options_.world.empty() ? scenario_.doc["world"].toString() : options_.world;
        if (!world_.empty())
            scenario_.doc["files"][kWorldPrefix] = world_ + "/data";
    }

    // ---- generated world -------------------------------------------------
    static constexpr const char* kWorldPrefix = "/data/";

    bool hasWorld() const { return !world_.empty(); }

    // The configuration document as the world holds it now (a test may put
    // the second version in its place).
    core::Amf worldConfig() const
    {
        core::Amf config;
        std::ifstream in(world_ + "/data/config.amf", std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.empty() || config.decode(bytes.data(), int32_t(bytes.size())) != int32_t(bytes.size()))
            return core::Amf();
        return config;
    }

    // The version query of the configuration document: its modification time
    // and size, so that a replaced document gets a new address.
    std::string worldConfigVersion() const
    {
        struct stat st {};
        if (::stat((world_ + "/data/config.amf").c_str(), &st) != 0)
            return "0";
        return std::to_string(int64_t(st.st_mtime)) + std::to_string(int64_t(st.st_size));
    }

    // A table file of the world ("/data/amf/<key>.amf") is served only under
    // the mtime its configuration lists; false for a table path with another
    // or no "ux". Other paths pass.
    bool worldTableVersionMatches(const std::string& path, const std::string& query) const
    {
        const std::string prefix = std::string(kWorldPrefix) + "amf/";
        if (!hasWorld() || path.compare(0, prefix.size(), prefix) != 0 || path.size() < prefix.size() + 5 ||
            path.compare(path.size() - 4, 4, ".amf") != 0)
            return true;
        const std::string key = path.substr(prefix.size(), path.size() - prefix.size() - 4);
        const core::Amf config = worldConfig();
        const core::Amf& entry = config["templates"][key];
        if (!entry.isArray() || !entry.hasKey("mtime"))
            return false;
        const std::string expected = "ux=" + std::to_string(entry["mtime"].toInt());
        std::stringstream ss(query);
        std::string part;
        while (std::getline(ss, part, '&')) {
            if (part.compare(0, 3, "ux=") == 0)
                return part == expected;
        }
        return false;
    }

    // The enter reply's addresses of the world: the configuration document
    // with its version query, the SWF base and the data-file list.
    void addWorldAddresses(core::Amf& r) const
    {
        if (!hasWorld())
            return;
        r["config"] = std::string(kWorldPrefix) + "config.amf?ux=" + worldConfigVersion();
        r["swf_path"] = std::string(kWorldPrefix) + "swf/";
        const core::Amf config = worldConfig();
        r["dataFiles"] = config["settings"]["pathAmfObjects"].toString() + "dataFiles.amf?ux=" +
                         std::to_string(config["templates"]["dataFiles"]["mtime"].toInt());
    }

    asio::io_context& io() { return io_; }
    const Scenario& scenario() const { return scenario_; }
    const std::string& fault() const { return fault_; }
    // Whether the HTTP fault mode applies to a request for this path.
    bool httpFaultFor(const std::string& path) const
    {
        return options_.faultPath.empty() || path.rfind(options_.faultPath, 0) == 0;
    }
    int tcpPort = 0, httpPort = 0, httpsPort = 0;

    // ---- account script --------------------------------------------------
    core::Amf scriptReply(const std::string& action, const std::map<std::string, std::string>& form,
                          const std::map<std::string, std::string>& cookies, bool https,
                          const std::string& shard = std::string())
    {
        core::Amf r = core::Amf::makeArray();
        auto param = [&](const char* k) {
            auto it = form.find(k);
            return it == form.end() ? std::string() : it->second;
        };
        auto cookie = [&](const std::string& name) {
            for (const auto& c : cookies)
                if (toLower(c.first) == toLower(name))
                    return c.second;
            return std::string();
        };
        if (!accountActions_)
            accountActions_ = std::make_unique<AccountActions>(
                scenario_.doc, [this](const std::string& email) { return tokenFor(email); },
                [this](const std::string& token) {
                    auto it = tokens_.find(token);
                    return it == tokens_.end() ? std::string() : it->second;
                });
        if (auto answered = accountActions_->answer({action, form, cookie("account"), shard},
                                                    [&](const std::string& nick) { return sessionReply(nick, https); }))
            return *answered;
        const core::Amf* account = nullptr;
        if (action == "login" || action == "getUsers") {
            const std::string email = param("email");
            const std::string password = param("password");
            if (!email.empty()) {
                for (const auto& a : scenario_.accounts().dense())
                    if (a["email"].toString() == email && a["password"].toString() == password)
                        account = &a;
            } else {
                account = accountByToken(cookie("account"));
                if (!account && action == "getUsers")
                    account = accountByLauncherUser(cookie("user"), nullptr);
            }
            if (!account) {
                r["status"] = false;
                r["error"] = "Неверный e-mail или пароль";
                return r;
            }
        } else if (action == "checkCrossProjectToken") {
            account = takeCrossProjectToken(param("token"));
            if (!account)
                account = accountByToken(param("token"));
            if (!account) {
                r["status"] = false;
                r["error"] = "Неверный токен";
                return r;
            }
        }
        if (account) {
            const std::string token = tokenFor((*account)["email"].toString());
            r["status"] = true;
            r["email"] = (*account)["email"];
            r["users"] = (*account)["users"];
            r["setCookie[account]"] = token;
            return r;
        }
        if (action == "enter" || action == "adminEnter") {
            std::string nick;
            int32_t cid = 1;
            std::string email;
            if (action == "enter") {
                // The session cookie, else a launcher's cookie "user" naming
                // a character (by uid or nick).
                std::string uid = param("uid");
                const core::Amf* a = accountByToken(cookie("account"));
                if (!a) {
                    std::string launcherUid;
                    a = accountByLauncherUser(cookie("user"), &launcherUid);
                    if (a && uid.empty())
                        uid = launcherUid;
                }
                if (!a) {
                    r["status"] = false;
                    r["error"] = "Требуется авторизация";
                    return r;
                }
                // A guest account has no e-mail of its own.
                email = (*a)["guest"].toBool() ? std::string() : (*a)["email"].toString();
                // A uid of another account's character is refused.
                for (const auto& u : (*a)["users"].dense())
                    if (uid.empty() || u["uid"].toString() == uid) {
                        nick = u["nick"].toString();
                        cid = u["uid"].toInt();
                    }
                if (nick.empty()) {
                    r["status"] = false;
                    r["error"] = "Персонаж не найден";
                    return r;
                }
            } else {
                nick = param("nick").empty() ? "Гость" + randomHex(4) : param("nick");
            }
            return sessionReply(nick, https, cid, email);
        }
        r["status"] = false;
        r["error"] = "Неизвестное действие";
        return r;
    }

    // A granted game session for the nick: the "enter" answer.
    core::Amf sessionReply(const std::string& nick, bool https, int32_t cid = 1, const std::string& email = "")
    {
        core::Amf r = core::Amf::makeArray();
        const std::string key = randomHex(32);
        keys_[key] = nick;
        const std::string sid = randomHex(16);
        httpSessions_[sid];
        r["status"] = true;
        r["host"] = "127.0.0.1";
        r["port"] = int32_t(tcpPort);
        r["http"] = std::string(https ? "https" : "http") + "://127.0.0.1:" +
                    std::to_string(https ? httpsPort : httpPort) + "/game/" + sid;
        r["env"] = scenario_.env();
        r["cid"] = cid;
        r["key"] = key;
        r["lang"] = scenario_.lang();
        r["email"] = email;
        // With the scheme: files are fetched from the road the player took.
        r["info_domain"] = std::string(https ? "https://" : "http://") + hostFor(https);
        r["game_domain"] = std::string(https ? "https://" : "http://") + hostFor(https);
        r["init_time"] = nowSeconds();
        addWorldAddresses(r);
        return r;
    }

    core::Amf crossShard(bool https) const
    {
        if (auto several = AccountActions::shardList(scenario_.doc, hostFor(https)))
            return *several;
        core::Amf doc = core::Amf::makeArray();
        core::Amf shard = scenario_.shard();
        const std::string code = shard["code"].toString().empty() ? "local" : shard["code"].toString();
        shard["code"] = code;
        shard["game_domain"] = hostFor(https);
        shard["info_domain"] = hostFor(https);
        for (const char* lang : {"ru", "en", "de", "ko", "ja"})
            doc["shards"][lang][code] = shard;
        if (scenario_.extraShards().isArray()) {
            for (core::Amf extra : scenario_.extraShards().dense()) {
                const std::string extraCode = extra["code"].toString();
                if (extraCode.empty() || extraCode == code)
                    continue;
                extra["game_domain"] = hostFor(https);
                extra["info_domain"] = hostFor(https);
                for (const char* lang : {"ru", "en", "de", "ko", "ja"})
                    doc["shards"][lang][extraCode] = extra;
            }
        }
        doc["shardForLang"]["*"] = code;
        return doc;
    }

    // Appends the command, secrets masked, to the scenario's "commandLog" file:
    // one line each, the name and then the masked command on one line.
    void logCommand(const std::string& name, const core::Amf& cmd) const
    {
        const std::string log = scenario_.doc["commandLog"].toString();
        if (log.empty())
            return;
        std::string text = maskedDump(cmd);
        for (char& c : text) {
            if (c == '\n' || c == '\r')
                c = ' ';
        }
        std::ofstream(log, std::ios::app) << name << " " << text << "\n";
    }

    // ---- game protocol ---------------------------------------------------
    // Handles one command; returns false when the connection is to be closed.
    bool handleCommand(GamePeer& peer, const core::Amf& cmd)
    {
        const std::string name = cmd["cmd"].toString();
        logLine("<< " + name + " " + maskedDump(cmd));
        logCommand(name, cmd);
        if (fault_ == "drop" || (fault_ == "drop-after-enter" && peer.entered))
            return false;
        if (fault_ == "stall" || (fault_ == "stall-after-enter" && peer.entered))
            return true;
        core::Amf reply = core::Amf::makeArray();
        reply["time"] = nowSeconds();
        if (cmd.hasKey("seq"))
            reply["seq"] = cmd["seq"];
        if (name == "enter") {
            auto it = keys_.find(cmd["key"].toString());
            if (it == keys_.end()) {
                reply["status"] = false;
                reply["error"] = "Неверный ключ входа";
                peer.deliver(reply);
                return true;
            }
            peer.entered = true;
            peer.nick = it->second;
            reply["status"] = true;
            // The scenario's "enterReply" members ("reset", "guestExceeded")
            // join the reply.
            if (const core::Amf* extra = scenario_.doc.find("enterReply"))
                for (const auto& m : extra->members())
                    reply[m.first] = m.second;
            reply["events"] = enterEventsWithEncodedCustomData(
                withEnterCustomData(scenario_.enterEvents(), scenario_.doc["enterCustomData"]));
            if (!reply["events"].isArray())
                reply["events"] = core::Amf::makeArray();
            peer.deliver(reply);
            schedulePushes(peer);
            if (fault_ == "flood")
                startFlood(peer);
            return true;
        }
        if (name == "ping") {
            core::Amf pong = core::Amf::makeArray();
            pong["time"] = nowSeconds();
            if (cmd.hasKey("seq"))
                pong["seq"] = cmd["seq"];
            peer.deliver(pong);
            return true;
        }
        if (!peer.entered) {
            reply["status"] = false;
            reply["error"] = "Сначала нужно войти в игру";
            peer.deliver(reply);
            return true;
        }
        schedulePushes(peer, name);
        if (const core::Amf* canned = scenario_.replies().find(name))
            for (const auto& m : canned->members())
                reply[m.first] = m.second;
        if (!reply.hasKey("status"))
            reply["status"] = true;
        peer.deliver(reply);
        return true;
    }

    // The enter events with the scenario's "enterCustomData" members added
    // to the custom data of the first event that has any.
    static core::Amf withEnterCustomData(const core::Amf& events, const core::Amf& extra)
    {
        if (!events.isArray() || !extra.isArray())
            return events;
        core::Amf out = events;
        for (auto& event : out.dense()) {
            core::Amf* custom = event.find("customData");
            if (!custom || !custom->isArray())
                continue;
            for (const auto& member : extra.members())
                (*custom)[member.first] = member.second;
            break;
        }
        return out;
    }

    // The enter events with every custom-data value that is not already a
    // text turned into the Base64 of its AMF3 bytes.
    static core::Amf enterEventsWithEncodedCustomData(const core::Amf& events)
    {
        if (!events.isArray())
            return core::Amf::makeArray();
        core::Amf out = events;
        for (auto& event : out.dense()) {
            core::Amf* custom = event.find("customData");
            if (!custom || !custom->isArray())
                continue;
            for (auto& member : custom->members())
                if (!member.second.isString())
                    member.second = core::Amf(encodeBase64(member.second.encodeToBytes()));
        }
        return out;
    }


    // The pushes that a command of that name starts; the empty name stands
    // for the game's entry, which starts every push without "afterCommand".
    void schedulePushes(GamePeer& peer, const std::string& trigger = std::string())
    {
        std::weak_ptr<GamePeer> weak = peerHandle(peer);
        for (const auto& push : scenario_.pushes().dense()) {
            const core::Amf* after = push.find("afterCommand");
            if ((after ? after->toString() : std::string()) != trigger)
                continue;
            auto timer = std::make_shared<asio::steady_timer>(io_);
            timer->expires_after(std::chrono::milliseconds(std::max(0, push["afterMs"].toInt())));
            core::Amf message = core::Amf::makeArray();
            message["time"] = nowSeconds();
            message["events"] = push["events"];
            // A push may carry a failed status with the server's error text.
            for (const char* member : {"status", "error"})
                if (const core::Amf* value = push.find(member))
                    message[member] = *value;
            timer->async_wait([timer, weak, message](const boost::system::error_code& ec) mutable {
                if (ec)
                    return;
                if (auto p = weak.lock()) {
                    message["time"] = nowSeconds();
                    p->deliver(message);
                }
            });
        }
    }

    // ---- files ------------------------------------------------------------
    // The folder file of a path under one of the served prefixes; empty when
    // none serves it or the path would leave the folder.
    std::string fileFor(const std::string& path) const
    {
        const core::Amf& files = scenario_.doc["files"];
        if (!files.isArray())
            return std::string();
        for (const auto& m : files.members()) {
            const std::string& prefix = m.first;
            if (prefix.empty() || path.compare(0, prefix.size(), prefix) != 0)
                continue;
            const std::string rel = path.substr(prefix.size());
            std::stringstream ss(rel);
            std::string segment;
            while (std::getline(ss, segment, '/'))
                if (segment == ".." || segment == ".")
                    return std::string();
            if (rel.empty() || rel.find('\\') != std::string::npos || rel.find('\0') != std::string::npos)
                return std::string();
            return m.second.toString() + "/" + rel;
        }
        return std::string();
    }

    struct FileFault {
        int64_t cutAfter = -1;
        bool ignoreRange = false;
        int status = 0;
        bool stall = false;
        int64_t hugeLength = -1;
        bool noLength = false;
        bool changed = false;
        bool ignoreIfRange = false;
        int64_t trickle = 0;
        int trickleMs = 0;
    };

    // The fault of this answer of the path; counts the answer.
    FileFault nextFileFault(const std::string& path)
    {
        FileFault f;
        const int answer = fileAnswers_[path]++;
        const core::Amf& faults = scenario_.doc["fileFaults"];
        if (!faults.isArray() || !faults.hasKey(path))
            return f;
        const core::Amf& spec = faults[path];
        f.ignoreRange = spec.hasKey("ignoreRange") && spec["ignoreRange"].toInt() != 0;
        // What the file is holds for every answer, whatever "times" says.
        if (spec.hasKey("hugeLength"))
            f.hugeLength = int64_t(spec["hugeLength"].toDouble());
        f.noLength = spec.hasKey("noLength") && spec["noLength"].toInt() != 0;
        f.changed = spec.hasKey("changesAfter") && answer >= spec["changesAfter"].toInt();
        f.ignoreIfRange = spec.hasKey("ignoreIfRange") && spec["ignoreIfRange"].toInt() != 0;
        if (spec.hasKey("trickle"))
            f.trickle = std::max<int64_t>(1, int64_t(spec["trickle"].toDouble()));
        if (spec.hasKey("trickleMs"))
            f.trickleMs = std::max(0, spec["trickleMs"].toInt());
        if (spec.hasKey("times") && answer >= spec["times"].toInt())
            return f;
        if (spec.hasKey("cutAfter"))
            f.cutAfter = int64_t(spec["cutAfter"].toDouble());
        if (spec.hasKey("status"))
            f.status = spec["status"].toInt();
        f.stall = spec.hasKey("stall") && spec["stall"].toInt() != 0;
        return f;
    }

    void logFileRequest(const std::string& method, const std::string& path, const std::string& query,
                        const std::string& range, int status)
    {
        const std::string log = scenario_.doc["requestLog"].toString();
        if (log.empty())
            return;
        std::ofstream(log, std::ios::app) << method << " " << path << " " << (query.empty() ? "-" : query) << " "
                                          << (range.empty() ? "-" : range) << " " << status << "\n";
    }

    // Pushes messages at the flood rate for as long as the peer lives. The
    // rate is held against the clock; while the client leaves more than a
    // few megabytes untaken the flood waits, so the test server itself
    // never buffers without end.
    void startFlood(GamePeer& peer)
    {
        struct Flood {
            explicit Flood(asio::io_context& io) : timer(io) {}
            asio::steady_timer timer;
            std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
            int64_t sent = 0;
        };
        auto flood = std::make_shared<Flood>(io_);
        std::weak_ptr<GamePeer> weak = peerHandle(peer);
        const int64_t rate = std::max<int64_t>(1, options_.floodRate);
        const int64_t count = options_.floodCount;
        auto tick = std::make_shared<std::function<void()>>();
        std::weak_ptr<std::function<void()>> weakTick = tick;
        *tick = [flood, weak, rate, count, weakTick]() {
            auto p = weak.lock();
            if (!p)
                return;
            constexpr size_t kMaxBacklog = 8u << 20;
            const double elapsed =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - flood->start).count();
            int64_t due = int64_t(elapsed * double(rate)) + 1;
            if (count >= 0)
                due = std::min(due, count);
            core::Amf message = core::Amf::makeArray();
            core::Amf event = core::Amf::makeArray();
            event["evt"] = "guestExceeded";
            while (flood->sent < due && p->backlog() < kMaxBacklog) {
                message["time"] = nowSeconds();
                event["n"] = double(flood->sent);
                message["events"] = core::Amf{event};
                p->deliver(message);
                ++flood->sent;
            }
            if (count >= 0 && flood->sent >= count)
                return;
            flood->timer.expires_after(std::chrono::milliseconds(2));
            flood->timer.async_wait([weakTick](const boost::system::error_code& ec) {
                auto t = weakTick.lock();
                if (!ec && t)
                    (*t)();
            });
        };
        floods_.push_back(tick);
        (*tick)();
    }

    // Peers register their shared handle so timers never outlive them.
    std::function<std::weak_ptr<GamePeer>(GamePeer&)> peerHandle;

    // ---- HTTP game sessions ----------------------------------------------
    struct HttpGameSession;
    std::shared_ptr<HttpGameSession> httpSession(const std::string& sid);

private:
    // The scenario's "crossProjectTokens" {token: e-mail}: each good once.
    const core::Amf* takeCrossProjectToken(const std::string& token)
    {
        const core::Amf* email = token.empty() ? nullptr : scenario_.doc["crossProjectTokens"].find(token);
        if (!email || usedCrossProjectTokens_.count(token))
            return nullptr;
        usedCrossProjectTokens_.insert(token);
        for (const auto& a : scenario_.accounts().dense())
            if (a["email"].toString() == email->toString())
                return &a;
        return nullptr;
    }

    // The account with a character whose uid or nick is the launcher's
    // cookie "user"; the character's uid goes to uid when asked.
    const core::Amf* accountByLauncherUser(const std::string& user, std::string* uid) const
    {
        if (user.empty())
            return nullptr;
        for (const auto& a : scenario_.accounts().dense())
            for (const auto& u : a["users"].dense())
                if (u["uid"].toString() == user || u["nick"].toString() == user) {
                    if (uid)
                        *uid = u["uid"].toString();
                    return &a;
                }
        return nullptr;
    }

    const core::Amf* accountByToken(const std::string& token) const
    {
        if (token.empty())
            return nullptr;
        auto it = tokens_.find(token);
        if (it == tokens_.end())
            return nullptr;
        for (const auto& a : scenario_.accounts().dense())
            if (a["email"].toString() == it->second)
                return &a;
        return nullptr;
    }

    std::string tokenFor(const std::string& email)
    {
        for (const auto& t : tokens_)
            if (t.second == email)
                return t.first;
        std::string token = randomHex(32);
        tokens_[token] = email;
        return token;
    }

    std::string hostFor(bool https) const
    {
        return "127.0.0.1:" + std::to_string(https ? httpsPort : httpPort);
    }

    asio::io_context& io_;
    Scenario scenario_;
    Options options_;
    std::string fault_;
    std::string world_;
    std::map<std::string, std::string> tokens_; // account token -> e-mail
    std::set<std::string> usedCrossProjectTokens_;
    std::map<std::string, std::string> keys_;   // enter key -> nick
    std::unique_ptr<AccountActions> accountActions_;
    std::map<std::string, int> fileAnswers_;    // path -> answers given
    std::vector<std::shared_ptr<std::function<void()>>> floods_;

public:
    std::map<std::string, std::shared_ptr<HttpGameSession>> httpSessions_;
};

// The HTTP road: messages wait in an outbox until the long poll takes them.
struct Server::HttpGameSession : GamePeer, std::enable_shared_from_this<HttpGameSession> {
    std::deque<core::Amf> outbox;
    std::function<void()> waiter;

    void deliver(const core::Amf& message) override
    {
        outbox.push_back(message);
        if (waiter) {
            auto w = std::move(waiter);
            waiter = nullptr;
            w();
        }
    }
    void closePeer() override { outbox.clear(); }
    size_t backlog() const override { return outbox.size() * 64; }

    std::vector<uint8_t> takeFrames()
    {
        std::vector<uint8_t> out;
        while (!outbox.empty()) {
            auto f = frame(outbox.front());
            out.insert(out.end(), f.begin(), f.end());
            outbox.pop_front();
        }
        return out;
    }
};

std::shared_ptr<Server::HttpGameSession> Server::httpSession(const std::string& sid)
{
    auto it = httpSessions_.find(sid);
    if (it == httpSessions_.end())
        return nullptr;
    if (!it->second)
        it->second = std::make_shared<HttpGameSession>();
    return it->second;
}

// ---------------------------------------------------------------------------
// TCP game connections

class TcpPeer : public GamePeer, public std::enable_shared_from_this<TcpPeer> {
public:
    TcpPeer(Server& server, tcp::socket socket) : server_(server), socket_(std::move(socket)) {}

    void start() { readHeader(); }

    void deliver(const core::Amf& message) override
    {
        if (server_.fault() == "malformed") {
            // A frame whose body does not decode, then one that is cut short.
            queueWrite({0, 0, 0, 2, 0x07, 0x00});
            return;
        }
        queueWrite(frame(message));
    }

    void closePeer() override
    {
        boost::system::error_code ec;
        socket_.shutdown(tcp::socket::shutdown_both, ec);
        socket_.close(ec);
    }

    size_t backlog() const override { return writeBacklog_; }

private:
    void queueWrite(std::vector<uint8_t> bytes)
    {
        writeBacklog_ += bytes.size();
        // Small frames queued behind a write in flight join one buffer, so a
        // flood is written in large pieces.
        if (writes_.size() > 1 && writes_.back().size() < (64u << 10)) {
            writes_.back().insert(writes_.back().end(), bytes.begin(), bytes.end());
            return;
        }
        const bool idle = writes_.empty();
        writes_.push_back(std::move(bytes));
        if (idle)
            writeNext();
    }

    void writeNext()
    {
        auto self = shared_from_this();
        asio::async_write(socket_, asio::buffer(writes_.front()),
                          [self](const boost::system::error_code& ec, size_t) {
                              if (ec)
                                  return;
                              self->writeBacklog_ -= self->writes_.front().size();
                              self->writes_.pop_front();
                              if (!self->writes_.empty())
                                  self->writeNext();
                          });
    }

    void readHeader()
    {
        auto self = shared_from_this();
        asio::async_read(socket_, asio::buffer(header_), [self](const boost::system::error_code& ec, size_t) {
            if (ec)
                return;
            uint32_t n = (uint32_t(self->header_[0]) << 24) | (uint32_t(self->header_[1]) << 16) |
                         (uint32_t(self->header_[2]) << 8) | uint32_t(self->header_[3]);
            if (n > kMaxMessage) {
                self->closePeer();
                return;
            }
            self->body_.resize(n);
            if (n == 0) {
                self->readHeader();
                return;
            }
            self->readBody();
        });
    }

    void readBody()
    {
        auto self = shared_from_this();
        asio::async_read(socket_, asio::buffer(body_), [self](const boost::system::error_code& ec, size_t) {
            if (ec)
                return;
            core::Amf cmd;
            if (cmd.decode(self->body_.data(), int32_t(self->body_.size())) < 0) {
                logLine("!! undecodable frame of " + std::to_string(self->body_.size()) + " bytes");
                self->readHeader();
                return;
            }
            if (!self->server_.handleCommand(*self, cmd)) {
                self->closePeer();
                return;
            }
            self->readHeader();
        });
    }

    Server& server_;
    tcp::socket socket_;
    uint8_t header_[4] = {};
    std::vector<uint8_t> body_;
    std::deque<std::vector<uint8_t>> writes_;
    size_t writeBacklog_ = 0;
};

// ---------------------------------------------------------------------------
// HTTP(S)

template <typename Stream>
class HttpConnection : public std::enable_shared_from_this<HttpConnection<Stream>> {
public:
    HttpConnection(Server& server, Stream stream, bool https)
        : server_(server), stream_(std::move(stream)), https_(https), longPollTimer_(server.io())
    {
    }

    void start() { readRequest(); }

    Stream& stream() { return stream_; }

private:
    void readRequest()
    {
        auto self = this->shared_from_this();
        asio::async_read_until(stream_, buffer_, "\r\n\r\n",
                               [self](const boost::system::error_code& ec, size_t headerBytes) {
                                   if (ec)
                                       return;
                                   self->parseHead(headerBytes);
                               });
    }

    void parseHead(size_t headerBytes)
    {
        std::string head(asio::buffers_begin(buffer_.data()),
                         asio::buffers_begin(buffer_.data()) + std::ptrdiff_t(headerBytes));
        buffer_.consume(headerBytes);
        std::istringstream in(head);
        std::string line;
        std::getline(in, line);
        std::istringstream rl(line);
        rl >> method_ >> target_;
        headers_.clear();
        while (std::getline(in, line) && line != "\r") {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            auto colon = line.find(':');
            if (colon == std::string::npos)
                continue;
            std::string value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ')
                value.erase(0, 1);
            headers_[toLower(line.substr(0, colon))] = value;
        }
        size_t length = 0;
        auto cl = headers_.find("content-length");
        if (cl != headers_.end())
            length = size_t(std::strtoull(cl->second.c_str(), nullptr, 10));
        if (length > kMaxMessage) {
            respond(413, "text/plain", {'t', 'o', 'o', ' ', 'l', 'a', 'r', 'g', 'e'}, true);
            return;
        }
        const size_t have = buffer_.size();
        if (have >= length) {
            finishBody(length);
            return;
        }
        auto self = this->shared_from_this();
        asio::async_read(stream_, buffer_, asio::transfer_exactly(length - have),
                         [self, length](const boost::system::error_code& ec, size_t) {
                             if (ec)
                                 return;
                             self->finishBody(length);
                         });
    }

    void finishBody(size_t length)
    {
        body_.assign(asio::buffers_begin(buffer_.data()),
                     asio::buffers_begin(buffer_.data()) + std::ptrdiff_t(length));
        buffer_.consume(length);
        route();
    }

    std::map<std::string, std::string> cookies() const
    {
        std::map<std::string, std::string> out;
        auto it = headers_.find("cookie");
        if (it == headers_.end())
            return out;
        std::stringstream ss(it->second);
        std::string part;
        while (std::getline(ss, part, ';')) {
            while (!part.empty() && part.front() == ' ')
                part.erase(0, 1);
            auto eq = part.find('=');
            if (eq != std::string::npos)
                out[part.substr(0, eq)] = part.substr(eq + 1);
        }
        return out;
    }

    void route()
    {
        logLine(std::string(https_ ? "HTTPS " : "HTTP ") + method_ + " " + target_.substr(0, target_.find('?')));
        // A shard's addresses ("/s/<code>/...") are the server's own.
        std::string shard;
        const std::string path = AccountActions::splitShardPath(target_.substr(0, target_.find('?')), shard);
        if (server_.fault() == "http-error") {
            respond(500, "text/plain", {'f', 'a', 'u', 'l', 't'}, false);
            return;
        }
        if (server_.httpFaultFor(path)) {
            if (server_.fault() == "empty-body") {
                respond(200, "application/octet-stream", {}, false);
                return;
            }
            if (server_.fault() == "empty-redirect") {
                respond(302, "text/plain", {}, false, "Location: /\r\n");
                return;
            }
            if (server_.fault() == "stall-headers") {
                stallAfterHeaders();
                return;
            }
        }
        const std::string query = target_.find('?') == std::string::npos ? "" : target_.substr(target_.find('?') + 1);
        if (path == "/auth.php" && method_ == "POST") {
            auto q = parseForm(query);
            auto form = parseForm(std::string(body_.begin(), body_.end()));
            {
                std::string line = "<< script " + q["action"] + " form:";
                for (const auto& f : form)
                    line += " " + f.first + "=" + Vesku::Log::maskValue(f.first, f.second);
                line += " cookies:";
                for (const auto& c : cookies())
                    line += " " + c.first + "=" + Vesku::Log::maskedValue();
                logLine(line);
            }
            core::Amf reply = server_.scriptReply(q["action"], form, cookies(), https_, shard);
            logLine(">> script " + q["action"] + " " + maskedDump(reply));
            respond(200, "application/octet-stream", reply.encodeToBytes(), false);
            return;
        }
        if (path == "/shared/data/crossshard.amf" && method_ == "GET") {
            const Server::FileFault fault = server_.nextFileFault(path);
            server_.logFileRequest(method_, path, query, std::string(), fault.status > 0 ? fault.status : 200);
            if (fault.status > 0) {
                respond(fault.status, "text/plain", {}, false);
                return;
            }
            respond(200, "application/octet-stream", server_.crossShard(https_).encodeToBytes(), false);
            return;
        }
        if (path.rfind("/game/", 0) == 0 && method_ == "POST") {
            auto session = server_.httpSession(path.substr(6));
            if (!session) {
                respond(404, "text/plain", {'n', 'o', ' ', 's', 'e', 's', 's', 'i', 'o', 'n'}, false);
                return;
            }
            if (body_.size() == 1 && body_[0] == 0) {
                longPoll(session);
                return;
            }
            core::Amf cmd;
            if (cmd.decode(body_.data(), int32_t(body_.size())) < 0) {
                respond(400, "text/plain", {'b', 'a', 'd', ' ', 'a', 'm', 'f'}, false);
                return;
            }
            if (!server_.handleCommand(*session, cmd)) {
                closeStream();
                return;
            }
            respond(200, "application/octet-stream", core::Amf::makeArray().encodeToBytes(), false);
            return;
        }
        if (method_ == "GET" && !server_.fileFor(path).empty()) {
            if (!server_.worldTableVersionMatches(path, query)) {
                server_.logFileRequest(method_, path, query, std::string(), 404);
                respond(404, "text/plain", {'n', 'o', ' ', 'v', 'e', 'r', 's', 'i', 'o', 'n'}, false);
                return;
            }
            serveFile(path, query, server_.fileFor(path));
            return;
        }
        respond(404, "text/plain", {'n', 'o', 't', ' ', 'f', 'o', 'u', 'n', 'd'}, false);
    }

    // The bytes of a served file: read from its folder, or made up (a huge
    // file is never held whole).
    struct FileBody {
        std::vector<uint8_t> bytes;
        int64_t size = 0;
        bool madeUp = false;
        uint8_t at(int64_t i) const { return madeUp ? uint8_t(i % 251) : bytes[size_t(i)]; }
    };

    void serveFile(const std::string& path, const std::string& query, const std::string& file)
    {
        const std::string range = headers_.count("range") ? headers_["range"] : std::string();
        const std::string ifRange = headers_.count("if-range") ? headers_["if-range"] : std::string();
        const Server::FileFault fault = server_.nextFileFault(path);
        auto whole = std::make_shared<FileBody>();
        if (fault.hugeLength >= 0) {
            whole->madeUp = true;
            whole->size = fault.hugeLength;
        } else {
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                server_.logFileRequest(method_, path, query, range, 404);
                respond(404, "text/plain", {'n', 'o', ' ', 'f', 'i', 'l', 'e'}, false);
                return;
            }
            whole->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // Another version: every byte differs.
            if (fault.changed)
                for (uint8_t& b : whole->bytes)
                    b ^= 0x5A;
            whole->size = int64_t(whole->bytes.size());
        }
        if (fault.status > 0) {
            server_.logFileRequest(method_, path, query, range, fault.status);
            respond(fault.status, "text/plain", {}, false);
            return;
        }
        // The version's validators: a hash of the bytes (the size of a
        // made-up file) and a date of its own per version.
        uint64_t hash = 1469598103934665603ull;
        for (uint8_t b : whole->bytes)
            hash = (hash ^ b) * 1099511628211ull;
        std::ostringstream tag;
        tag << "\"" << std::hex << (whole->madeUp ? uint64_t(whole->size) : hash) << "\"";
        const std::string etag = tag.str();
        const std::string lastModified =
            fault.changed ? "Thu, 02 Jan 2025 00:00:00 GMT" : "Wed, 01 Jan 2025 00:00:00 GMT";
        const bool sameVersion = ifRange.empty() || fault.ignoreIfRange || ifRange == etag || ifRange == lastModified;
        int status = 200;
        std::vector<std::pair<std::string, std::string>> extra;
        extra.emplace_back("ETag", etag);
        extra.emplace_back("Last-Modified", lastModified);
        int64_t from = 0;
        if (!range.empty() && !fault.ignoreRange && sameVersion && range.compare(0, 6, "bytes=") == 0) {
            from = int64_t(std::strtoull(range.c_str() + 6, nullptr, 10));
            if (from >= whole->size) {
                server_.logFileRequest(method_, path, query, range, 416);
                respond(416, "text/plain", {}, false);
                return;
            }
            status = 206;
            extra.emplace_back("Content-Range", "bytes " + std::to_string(from) + "-" +
                                                    std::to_string(whole->size - 1) + "/" +
                                                    std::to_string(whole->size));
        }
        server_.logFileRequest(method_, path, query, range, status);
        const int64_t length = whole->size - from;
        int64_t send = length;
        if (fault.stall)
            send = 0;
        else if (fault.cutAfter >= 0 && fault.cutAfter < length)
            send = fault.cutAfter;
        const bool close = send < length || fault.noLength;
        std::ostringstream head;
        head << "HTTP/1.1 " << status << (status == 206 ? " Partial Content" : " OK") << "\r\n"
             << "Content-Type: application/octet-stream\r\n";
        if (!fault.noLength)
            head << "Content-Length: " << length << "\r\n";
        for (const auto& h : extra)
            head << h.first << ": " << h.second << "\r\n";
        head << (close ? "Connection: close\r\n" : "Connection: keep-alive\r\n") << "\r\n";
        auto out = std::make_shared<std::vector<uint8_t>>();
        const std::string h = head.str();
        out->assign(h.begin(), h.end());
        auto self = this->shared_from_this();
        const bool stall = fault.stall;
        const int64_t chunk = fault.trickle > 0 ? fault.trickle : 64 * 1024;
        const int pauseMs = fault.trickle > 0 ? fault.trickleMs : 0;
        // Writes the body a chunk at a time from byte `at` of the file until
        // `end`, then closes or reads the next request; a client that went
        // away ends it.
        auto step = std::make_shared<std::function<void(int64_t)>>();
        std::weak_ptr<std::function<void(int64_t)>> weakStep = step;
        const int64_t end = from + send;
        *step = [self, whole, out, end, chunk, pauseMs, close, weakStep](int64_t at) {
            auto next = weakStep.lock();
            if (!next)
                return;
            if (at >= end) {
                if (close)
                    self->closeStream();
                else
                    self->readRequest();
                return;
            }
            const int64_t n = std::min(chunk, end - at);
            out->resize(size_t(n));
            for (int64_t i = 0; i < n; ++i)
                (*out)[size_t(i)] = whole->at(at + i);
            asio::async_write(self->stream_, asio::buffer(*out),
                              [self, next, at, n, pauseMs](const boost::system::error_code& ec, size_t) {
                                  if (ec)
                                      return;
                                  if (pauseMs <= 0) {
                                      (*next)(at + n);
                                      return;
                                  }
                                  self->longPollTimer_.expires_after(std::chrono::milliseconds(pauseMs));
                                  self->longPollTimer_.async_wait([next, at, n](const boost::system::error_code& e) {
                                      if (!e)
                                          (*next)(at + n);
                                  });
                              });
        };
        asio::async_write(stream_, asio::buffer(*out), [self, out, step, from, stall](const boost::system::error_code& ec,
                                                                                   size_t) {
            if (ec)
                return;
            if (stall) {
                // Holds the connection open without a byte more until the
                // client gives up.
                self->longPollTimer_.expires_after(std::chrono::seconds(300));
                self->longPollTimer_.async_wait([self](const boost::system::error_code&) { self->closeStream(); });
                return;
            }
            (*step)(from);
        });
    }

    void longPoll(const std::shared_ptr<Server::HttpGameSession>& session)
    {
        if (!session->outbox.empty()) {
            respond(200, "application/octet-stream", pollBody(*session), false);
            return;
        }
        std::weak_ptr<HttpConnection> weak = this->shared_from_this();
        std::weak_ptr<Server::HttpGameSession> weakSession = session;
        auto answered = std::make_shared<bool>(false);
        session->waiter = [weak, weakSession, answered]() {
            auto self = weak.lock();
            auto s = weakSession.lock();
            if (!self || !s || *answered)
                return;
            *answered = true;
            self->longPollTimer_.cancel();
            self->respond(200, "application/octet-stream", self->pollBody(*s), false);
        };
        longPollTimer_.expires_after(std::chrono::seconds(kLongPollSeconds));
        // The pending wait owns the connection: while a poll waits no read is
        // under way, and without this the connection would be freed (and
        // closed under the client) the moment this call returns.
        auto keep = this->shared_from_this();
        longPollTimer_.async_wait([keep, weakSession, answered](const boost::system::error_code& ec) {
            auto self = keep;
            if (ec || *answered)
                return;
            *answered = true;
            if (auto s = weakSession.lock())
                s->waiter = nullptr;
            self->respond(200, "application/octet-stream", {}, false);
        });
    }

    std::vector<uint8_t> pollBody(Server::HttpGameSession& session)
    {
        if (server_.fault() == "malformed") {
            session.outbox.clear();
            return {0, 0, 0, 2, 0x07, 0x00};
        }
        return session.takeFrames();
    }

    // Headers that promise a body which never comes; the connection stays
    // open (held by the timer) until the client gives up or the server ends.
    void stallAfterHeaders()
    {
        auto head = std::make_shared<std::string>(
            "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: 64\r\n\r\n");
        auto self = this->shared_from_this();
        asio::async_write(stream_, asio::buffer(*head), [self, head](const boost::system::error_code& ec, size_t) {
            if (ec)
                return;
            self->longPollTimer_.expires_after(std::chrono::hours(1));
            self->longPollTimer_.async_wait([self](const boost::system::error_code&) { self->closeStream(); });
            // The client giving up (closing) ends the wait.
            self->stream_.async_read_some(self->buffer_.prepare(512),
                                          [self](const boost::system::error_code&, size_t) {
                                              self->longPollTimer_.cancel();
                                          });
        });
    }

    void respond(int status, const char* type, std::vector<uint8_t> body, bool close,
                 const std::string& extraHeaders = "")
    {
        const char* reason = status == 200 ? "OK" : status == 404 ? "Not Found" : status == 400 ? "Bad Request"
                             : status == 413 ? "Payload Too Large" : status == 416 ? "Range Not Satisfiable"
                             : status == 302 ? "Found" : "Internal Server Error";
        std::ostringstream head;
        head << "HTTP/1.1 " << status << " " << reason << "\r\n"
             << extraHeaders
             << "Content-Type: " << type << "\r\n"
             << "Content-Length: " << body.size() << "\r\n"
             << (close ? "Connection: close\r\n" : "Connection: keep-alive\r\n") << "\r\n";
        auto out = std::make_shared<std::vector<uint8_t>>();
        const std::string h = head.str();
        out->assign(h.begin(), h.end());
        out->insert(out->end(), body.begin(), body.end());
        auto self = this->shared_from_this();
        asio::async_write(stream_, asio::buffer(*out), [self, out, close](const boost::system::error_code& ec, size_t) {
            if (ec || close) {
                self->closeStream();
                return;
            }
            self->readRequest();
        });
    }

    void closeStream()
    {
        boost::system::error_code ec;
        lowest().shutdown(tcp::socket::shutdown_both, ec);
        lowest().close(ec);
    }

    tcp::socket& lowest()
    {
        if constexpr (std::is_same<Stream, tcp::socket>::value)
            return stream_;
        else
            return stream_.next_layer();
    }

    Server& server_;
    Stream stream_;
    bool https_;
    asio::steady_timer longPollTimer_;
    asio::streambuf buffer_;
    std::string method_, target_;
    std::map<std::string, std::string> headers_;
    std::vector<uint8_t> body_;
};

// ---------------------------------------------------------------------------

class Listeners {
public:
    Listeners(asio::io_context& io, Server& server, const Options& o, asio::ssl::context* tls)
        : io_(io), server_(server), tls_(tls), tcp_(io), http_(io), https_(io)
    {
        open(tcp_, o.tcpPort);
        open(http_, o.httpPort);
        server.tcpPort = tcp_.local_endpoint().port();
        server.httpPort = http_.local_endpoint().port();
        if (tls_) {
            open(https_, o.httpsPort);
            server.httpsPort = https_.local_endpoint().port();
        }
        server.peerHandle = [this](GamePeer& p) -> std::weak_ptr<GamePeer> {
            for (auto& w : tcpPeers_)
                if (auto s = w.lock())
                    if (s.get() == &p)
                        return s;
            for (auto& h : server_.httpSessions_)
                if (h.second.get() == &p)
                    return h.second;
            return {};
        };
        if (server.fault() != "refuse")
            acceptTcp();
        else
            tcp_.close();
        acceptHttp();
        if (tls_)
            acceptHttps();
    }

private:
    static void open(tcp::acceptor& a, int port)
    {
        tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), uint16_t(port));
        a.open(ep.protocol());
        a.set_option(tcp::acceptor::reuse_address(true));
        a.bind(ep);
        a.listen();
    }

    void acceptTcp()
    {
        tcp_.async_accept([this](const boost::system::error_code& ec, tcp::socket s) {
            if (!ec) {
                auto peer = std::make_shared<TcpPeer>(server_, std::move(s));
                tcpPeers_.push_back(peer);
                peer->start();
            }
            acceptTcp();
        });
    }

    void acceptHttp()
    {
        http_.async_accept([this](const boost::system::error_code& ec, tcp::socket s) {
            if (!ec)
                std::make_shared<HttpConnection<tcp::socket>>(server_, std::move(s), false)->start();
            acceptHttp();
        });
    }

    void acceptHttps()
    {
        https_.async_accept([this](const boost::system::error_code& ec, tcp::socket s) {
            if (!ec) {
                using TlsStream = asio::ssl::stream<tcp::socket>;
                auto conn = std::make_shared<HttpConnection<TlsStream>>(server_, TlsStream(std::move(s), *tls_), true);
                conn->stream().async_handshake(asio::ssl::stream_base::server,
                                               [conn](const boost::system::error_code& hec) {
                                                   if (!hec)
                                                       conn->start();
                                               });
            }
            acceptHttps();
        });
    }

    asio::io_context& io_;
    Server& server_;
    asio::ssl::context* tls_;
    tcp::acceptor tcp_, http_, https_;
    std::vector<std::weak_ptr<TcpPeer>> tcpPeers_;
};

} // namespace localserver

int main(int argc, char** argv)
{
    using namespace localserver;
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--port") o.tcpPort = std::atoi(next().c_str());
        else if (a == "--http-port") o.httpPort = std::atoi(next().c_str());
        else if (a == "--https-port") o.httpsPort = std::atoi(next().c_str());
        else if (a == "--scenario") o.scenario = next();
        else if (a == "--tls-dir") o.tlsDir = next();
        else if (a == "--port-file") o.portFile = next();
        else if (a == "--fault") o.fault = next();
        else if (a == "--fault-path") o.faultPath = next();
        else if (a == "--flood-rate") o.floodRate = std::atoll(next().c_str());
        else if (a == "--flood-count") o.floodCount = std::atoll(next().c_str());
        else if (a == "--world") o.world = next();
        else if (a == "--quiet") gQuiet = true;
        else {
            std::cerr << "unknown option " << a << "\n";
            return 2;
        }
    }
    Scenario scenario = Scenario::builtIn();
    if (!o.scenario.empty()) {
        std::string error;
        if (!Scenario::load(o.scenario, scenario, error)) {
            std::cerr << "scenario: " << error << "\n";
            return 2;
        }
    }
    std::signal(SIGPIPE, SIG_IGN);
    try {
        asio::io_context io;
        std::unique_ptr<asio::ssl::context> tls;
        TestCertificates certs;
        if (!o.tlsDir.empty()) {
            std::string error;
            if (!TestCertificates::ensure(o.tlsDir, certs, error)) {
                std::cerr << "tls: " << error << "\n";
                return 2;
            }
            tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
            tls->use_certificate_chain_file(certs.serverCert);
            tls->use_private_key_file(certs.serverKey, asio::ssl::context::pem);
        }
        Server server(io, scenario, o);
        Listeners listeners(io, server, o, tls.get());
        std::ostringstream ports;
        ports << "tcp=" << server.tcpPort << "\nhttp=" << server.httpPort << "\nhttps=" << server.httpsPort
              << "\nca=" << certs.caCert << "\n";
        std::cout << "LocalGameServer listening on 127.0.0.1: " << ports.str() << std::flush;
        if (!o.portFile.empty()) {
            const std::string tmp = o.portFile + ".tmp";
            std::ofstream(tmp) << ports.str();
            std::rename(tmp.c_str(), o.portFile.c_str());
        }
        asio::signal_set signals(io, SIGINT, SIGTERM);
        signals.async_wait([&io](const boost::system::error_code&, int) { io.stop(); });
        io.run();
    } catch (const std::exception& e) {
        std::cerr << "LocalGameServer: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
