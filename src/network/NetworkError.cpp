#include "network/NetworkError.h"

#include <curl/curl.h>

namespace Vesku {
namespace Network {

const char* NetworkErrorCategory::name() const noexcept { return "network-error"; }

std::error_condition NetworkErrorCategory::default_error_condition(int ev) const noexcept
{
    return std::error_condition(ev, *this);
}

std::string NetworkErrorCategory::message(int ev) const
{
    switch (ev) {
    case SessionTimedOut: return "Session timed out";
    case SessionFailed: return "Session failed due to unknown conditions";
    case SessionAborted: return "Session aborted by software request";
    case SslValidationFailed: return "Unable to validate SSL certificate";
    default: return "Unknown error";
    }
}

const char* CurlEasyErrorCategory::name() const noexcept { return "easy-error"; }

std::string CurlEasyErrorCategory::message(int ev) const
{
    return curl_easy_strerror(static_cast<CURLcode>(ev));
}

const char* CurlMultiErrorCategory::name() const noexcept { return "multi-error"; }

std::string CurlMultiErrorCategory::message(int ev) const
{
    return curl_multi_strerror(static_cast<CURLMcode>(ev));
}

const char* HttpErrorCategory::name() const noexcept { return "http-error"; }

std::error_condition HttpErrorCategory::default_error_condition(int ev) const noexcept
{
    if (ev < 400)
        return std::error_condition();
    return std::error_condition(ev, *this);
}

std::string HttpErrorCategory::message(int ev) const
{
    switch (ev) {
    case 400: return "bad request";
    case 401: return "unauthorized";
    case 402: return "payment required";
    case 403: return "forbidden";
    case 404: return "not found";
    case 405: return "method not allowed";
    case 407: return "proxy authentication required";
    case 408: return "request timeout";
    // The server-facing text keeps its historic spelling.
    case 409: return "confilct";
    case 410: return "gone";
    case 500: return "internal server error";
    case 501: return "not implemented";
    case 502: return "bad gateway";
    case 503: return "service unavailable";
    case 504: return "gateway timeout";
    default: break;
    }
    if (ev < 400)
        return "not an error";
    if (ev < 500)
        return "client error";
    return "server error";
}

const char* ResourceErrorCategory::name() const noexcept { return "resource-error"; }

std::error_condition ResourceErrorCategory::default_error_condition(int ev) const noexcept
{
    return std::error_condition(ev, *this);
}

std::string ResourceErrorCategory::message(int ev) const
{
    switch (ev) {
    case 1: return "Read file error";
    case 2: return "Write file error";
    case 3: return "File too large";
    default: return "Unknown error";
    }
}

const NetworkErrorCategory& networkCategory()
{
    static NetworkErrorCategory category;
    return category;
}

const HttpErrorCategory& httpCategory()
{
    static HttpErrorCategory category;
    return category;
}

const CurlEasyErrorCategory& curlEasyCategory()
{
    static CurlEasyErrorCategory category;
    return category;
}

const CurlMultiErrorCategory& curlMultiCategory()
{
    static CurlMultiErrorCategory category;
    return category;
}

const ResourceErrorCategory& resourceCategory()
{
    static ResourceErrorCategory category;
    return category;
}

std::error_condition makeNetworkError(int number) { return networkCategory().default_error_condition(number); }
std::error_condition makeResourceError(int number) { return std::error_condition(number, resourceCategory()); }
std::error_condition makeHttpError(int status) { return httpCategory().default_error_condition(status); }
std::error_condition makeCurlEasyError(int code)
{
    if (code == 0)
        return std::error_condition();
    return curlEasyCategory().default_error_condition(code);
}
std::error_condition makeCurlMultiError(int code)
{
    if (code == 0)
        return std::error_condition();
    return curlMultiCategory().default_error_condition(code);
}

} // namespace Network
} // namespace Vesku
