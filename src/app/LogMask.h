#pragma once

#include <string>

namespace core {
class Amf;
}

// Secrets never reach the in-game log: the log viewer shows it, its save
// prints it and bug reports carry it. Every place that logs a form, a
// command, a reply, the command line or typed text passes it through these
// first.
namespace Vesku {
namespace Log {

// What a secret value is logged as.
const std::string& maskedValue();

// Names whose values are secrets: "password", "token", "resetCode", "key",
// "mobileToken", "bugReportToken" (in any letter case) and every name that
// contains "password".
bool isSecretKey(const std::string& name);

// The value, or the mask when the name is a secret's.
std::string maskValue(const std::string& name, const std::string& value);

// A copy of an AMF value with the value of every member that has a secret
// name, at any depth, replaced by the mask text.
core::Amf maskSecrets(const core::Amf& value);

// The command line with the value of every "token=" (up to a semicolon, a
// line feed or the end) replaced by the mask.
std::string maskCommandLine(const std::string& text);

// Typed text is logged by its length only.
std::string describeTypedText(const std::string& text);

} // namespace Log
} // namespace Vesku
