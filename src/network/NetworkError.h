#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace Vesku {
namespace Network {

// Failures of the transport travel as std::error_condition values. Each
// category is one object for the whole process, so a condition made anywhere
// compares equal to one made elsewhere with the same number.
class NetworkErrorCategory : public std::error_category {
public:
    ~NetworkErrorCategory() override = default;
    const char* name() const noexcept override;
    std::error_condition default_error_condition(int ev) const noexcept override;
    std::string message(int ev) const override;
};

// libcurl CURLcode results of transfers.
class CurlEasyErrorCategory : public NetworkErrorCategory {
public:
    const char* name() const noexcept override;
    std::string message(int ev) const override;
};

// libcurl CURLMcode results of multi calls.
class CurlMultiErrorCategory : public NetworkErrorCategory {
public:
    const char* name() const noexcept override;
    std::string message(int ev) const override;
};

// HTTP statuses of 400 and above; a lower status is no error at all.
class HttpErrorCategory : public NetworkErrorCategory {
public:
    const char* name() const noexcept override;
    std::error_condition default_error_condition(int ev) const noexcept override;
    std::string message(int ev) const override;
};

// File operations of the resource manager.
class ResourceErrorCategory : public std::error_category {
public:
    const char* name() const noexcept override;
    std::error_condition default_error_condition(int ev) const noexcept override;
    std::string message(int ev) const override;
};

const NetworkErrorCategory& networkCategory();
const HttpErrorCategory& httpCategory();
const CurlEasyErrorCategory& curlEasyCategory();
const CurlMultiErrorCategory& curlMultiCategory();
const ResourceErrorCategory& resourceCategory();

// The transport's own failure numbers.
enum NetworkErrorCode {
    SessionTimedOut = 1,
    SessionFailed = 2,
    SessionAborted = 3,
    SslValidationFailed = 4,
    UndecodableMessage = 5,
    HandlerException = 6,
};

// The resource manager's own failure numbers ("resource-error").
enum ResourceErrorCode {
    ReadFileError = 1,
    WriteFileError = 2,
    FileTooLarge = 3,
};

std::error_condition makeNetworkError(int number);
std::error_condition makeResourceError(int number);
std::error_condition makeHttpError(int status);
std::error_condition makeCurlEasyError(int code);
std::error_condition makeCurlMultiError(int code);

class NetworkException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NetworkManagerException : public NetworkException {
public:
    using NetworkException::NetworkException;
};

class CurlException : public NetworkException {
public:
    using NetworkException::NetworkException;
};

class SessionException : public NetworkException {
public:
    using NetworkException::NetworkException;
};

} // namespace Network
} // namespace Vesku
