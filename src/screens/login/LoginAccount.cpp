#include "screens/login/LoginAccount.h"

#include "app/LogMask.h"
#include "app/Logger.h"
#include "core/Amf.h"
#include "core/SafeFormat.h"
#include "platform/WritableFolder.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Vesku {
namespace Login {

bool Account::isEmpty() const
{
    return email.empty() && cookieSet.empty() && userAmfLongMap.empty();
}

void Account::mergeCookies(const Network::Http::CookieSet& cookies)
{
    for (const auto& c : cookies) {
        cookieSet.erase(c);
        cookieSet.insert(c);
    }
}

std::string Account::describe() const
{
    std::string text = "Vesku::Login::Account = (\n";
    text += "email = " + email + ";\n";
    text += "cookieSet = (\n";
    for (const auto& c : cookieSet)
        text += c.name + ", " + Log::maskedValue() + ";\n";
    text += ");\n";
    text += "userAmfLongMap.size = " + std::to_string(userAmfLongMap.size()) + ";\n";
    if (guestShardCode)
        text += "guestShardCode = " + *guestShardCode + ";\n";
    text += ");\n";
    return text;
}

} // namespace Login
} // namespace Vesku

namespace Modules {
namespace Login {
namespace AuthenticationFile {

namespace authfile_detail {

// The leading decimal number of a text as strtol reads it (blanks, a sign,
// digits); 0 when there is none.
long leadingNumber(const std::string& text)
{
    errno = 0;
    return std::strtol(text.c_str(), nullptr, 10);
}

bool readAll(const std::string& file, std::vector<uint8_t>& bytes)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace authfile_detail

void log(const std::string& title, const std::string& body)
{
    if (!Vesku::Log::Logger::instance().isEnabled())
        return;
    std::string text = body;
    core::Amf::capLogText(text);
    Vesku::Log::write(0, title, text);
}

std::string path()
{
    return platform::writableFolder() + "settings/authentication.amf";
}

bool isAcceptedVersion(const core::Amf& version)
{
    if (version.isInt())
        return version.intValue() == 2;
    if (version.isDouble())
        return std::isfinite(version.doubleValue()) && std::trunc(version.doubleValue()) == 2.0;
    if (version.isString())
        return authfile_detail::leadingNumber(version.str()) == 2;
    return false;
}

bool readFlag(const core::Amf& value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isInt())
        return value.intValue() != 0;
    if (value.isDouble())
        return value.doubleValue() != 0.0;
    if (value.isString())
        return authfile_detail::leadingNumber(value.str()) != 0;
    return false;
}

core::Amf masked(const core::Amf& document)
{
    core::Amf copy = document;
    if (core::Amf* data = copy.isArray() ? copy.find("data") : nullptr)
        if (core::Amf* cookies = data->isArray() ? data->find("cookies") : nullptr)
            if (cookies->isArray())
                for (auto& m : cookies->members())
                    m.second = core::Amf(Vesku::Log::maskedValue());
    return copy;
}

ReadResult read(const std::string& file)
{
    ReadResult result;
    std::vector<uint8_t> bytes;
    core::Amf value;
    bool ok = authfile_detail::readAll(file, bytes) && !bytes.empty() && bytes.size() <= size_t(INT32_MAX);
    if (ok)
        ok = value.decode(bytes.data(), int32_t(bytes.size())) == int32_t(bytes.size());
    log("authentication.amf load DUMP STATUS",
                         safeFormat("Modules::Login::Frame::%1% loadResult = %2%, dump = %3%", "operator()",
                                    ok ? 1 : 0, masked(value).logText()));
    if (!ok)
        return result;
    const core::Amf* version = value.isArray() ? value.find("version") : nullptr;
    if (!version || !isAcceptedVersion(*version)) {
        result.status = ReadResult::WrongVersion;
        return result;
    }
    const core::Amf& data = value["data"];
    if (const core::Amf* email = data.isArray() ? data.find("email") : nullptr)
        result.account.email = email->toString();
    const core::Amf* cookies = data.isArray() ? data.find("cookies") : nullptr;
    if (cookies && cookies->isArray()) {
        // Members come in byte order; of two names that differ only in
        // letter case the first (the upper-case form) is kept.
        for (const auto& m : cookies->members())
            result.account.cookieSet.insert(Vesku::Network::Http::Cookie{m.first, m.second.toString()});
    }
    if (const core::Amf* guest = value.find("gustShardCode"))
        result.account.guestShardCode = guest->toString();
    if (const core::Amf* test = value.find("isShardTest"))
        result.isShardTest = readFlag(*test);
    result.status = ReadResult::Loaded;
    return result;
}

core::Amf document(const Vesku::Login::Account& account, bool isShardTest)
{
    core::Amf doc = core::Amf::makeArray();
    doc["version"] = core::Amf(int32_t(2));
    core::Amf& data = doc["data"];
    data = core::Amf::makeArray();
    data["email"] = core::Amf(account.email);
    core::Amf& cookies = data["cookies"];
    cookies = core::Amf::makeArray();
    for (const auto& c : account.cookieSet)
        cookies[c.name] = core::Amf(c.value);
    if (account.guestShardCode)
        doc["gustShardCode"] = core::Amf(*account.guestShardCode);
    if (isShardTest)
        doc["isShardTest"] = core::Amf(true);
    return doc;
}

bool write(const core::Amf& document, const std::string& file)
{
    const std::vector<uint8_t> bytes = document.encodeToBytes();
    const std::string temporary = file + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, 0600) == 0;
    size_t written = 0;
    while (ok && written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = false;
        else
            written += size_t(n);
    }
    if (ok)
        ok = ::fsync(fd) == 0;
    if (::close(fd) != 0)
        ok = false;
    if (ok)
        ok = std::rename(temporary.c_str(), file.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

bool remove(const std::string& file)
{
    return ::unlink(file.c_str()) == 0;
}

} // namespace AuthenticationFile
} // namespace Login
} // namespace Modules
