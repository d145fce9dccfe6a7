#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Vesku {
namespace Log {

// One entry of the in-game log, shared by the event that carries it and the
// log viewer's list.
class Record {
public:
    // The time text is the seconds in fixed notation with 3 decimals.
    explicit Record(double seconds);
    static std::shared_ptr<Record> create(double seconds);

    // Stores the text as a new body and compresses it in place; when
    // compression fails the body stays plain.
    void setText(const char* text);
    void setText(const std::string& text);
    void setText(std::string&& text);

    // The body expanded again; the stored bytes themselves when they are not
    // a compressed stream (compression failed).
    std::string bodyText() const;

    bool expanded = false;
    std::string time;
    std::shared_ptr<std::string> title;
    std::shared_ptr<std::string> body;
    int32_t category = 0;
};

} // namespace Log
} // namespace Vesku
