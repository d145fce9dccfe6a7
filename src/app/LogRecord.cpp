#include "app/LogRecord.h"

#include "resources/TextCompression.h"

#include <exception>
#include <iomanip>
#include <locale>
#include <sstream>

namespace Vesku {
namespace Log {

Record::Record(double seconds)
    : title(std::make_shared<std::string>()), body(std::make_shared<std::string>())
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(3) << seconds;
    time = out.str();
}

std::shared_ptr<Record> Record::create(double seconds)
{
    return std::make_shared<Record>(seconds);
}

void Record::setText(const char* text)
{
    setText(std::string(text ? text : ""));
}

void Record::setText(const std::string& text)
{
    setText(std::string(text));
}

void Record::setText(std::string&& text)
{
    body = std::make_shared<std::string>(std::move(text));
    try {
        *body = compressString(*body);
    } catch (const std::exception&) {
        // The plain text stays.
    }
}

std::string Record::bodyText() const
{
    if (!body)
        return std::string();
    try {
        return decompressString(*body);
    } catch (const std::exception&) {
        return *body;
    }
}

} // namespace Log
} // namespace Vesku
