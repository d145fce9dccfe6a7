#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "swf/movie_definition.h"
#include "swf/text/edit_text_character.h"
#include "swf/text/font.h"
#include "swf/text/glyph_run.h"
#include "swf/text/text_field_layout.h"

namespace gameswf {

namespace {

// Nested paragraphs and font elements deeper than this are passed over as
// unknown bytes: the parser's recursion stays bounded.
constexpr int MARKUP_MAX_NESTING = 32;

struct markup_scan {
    edit_text_character* field = nullptr;
    glyph_run* run = nullptr;
    const char* end = nullptr;
    // The fonts of the field's movie, read at the first face attribute.
    std::vector<smart_ptr<character_def>> fonts;
    bool fonts_read = false;

    // The first font, in the order of the movie's font table, whose name
    // equals the text byte for byte.
    font* font_named(const swf_string& name)
    {
        if (!fonts_read) {
            fonts_read = true;
            if (gameswf::movie_definition* movie = field->movie_definition()) {
                movie->collect_fonts(&fonts);
            }
        }
        for (const smart_ptr<character_def>& c : fonts) {
            if (c && c->is_instance_of(character_def::FONT) && static_cast<font*>(c.get())->name == name) {
                return static_cast<font*>(c.get());
            }
        }
        return nullptr;
    }

    bool at(const char* t, const char* word) const
    {
        const size_t n = std::strlen(word);
        return size_t(end - t) >= n && std::memcmp(t, word, n) == 0;
    }

    // The bytes from `from` up to the next '"' (or the end of the text).
    size_t value_length(const char* from) const
    {
        if (from >= end) {
            return 0;
        }
        const void* quote = std::memchr(from, '"', size_t(end - from));
        return quote != nullptr ? size_t(static_cast<const char*>(quote) - from) : size_t(end - from);
    }

    // A position moved by n bytes, not beyond the end.
    const char* advance(const char* t, size_t n) const { return size_t(end - t) > n ? t + n : end; }

    const char* text(const char* t);
    const char* font_element(const char* t, int depth);
    const char* paragraph(const char* t, int depth);
};

const char* markup_scan::text(const char* t)
{
    glyph_run& r = *run;
    if (r.run_font) {
        r.run_font->bold = false;
        r.run_font->italic = false;
    }
    std::string buffer;
    auto flush = [&]() {
        if (!buffer.empty()) {
            lay_out_text(field, buffer.c_str(), r);
            buffer.clear();
        }
    };
    while (t < end) {
        if (at(t, "<b>")) {
            if (r.run_font) {
                r.run_font->bold = true;
            }
            t += 3;
        } else if (at(t, "<i>")) {
            if (r.run_font) {
                r.run_font->italic = true;
            }
            t += 3;
        } else if (at(t, "</i>")) {
            flush();
            if (r.run_font) {
                r.run_font->italic = false;
            }
            t += 4;
        } else if (at(t, "</b>")) {
            flush();
            if (r.run_font) {
                r.run_font->bold = false;
            }
            t += 4;
        } else if (*t == '<') {
            break;
        } else if (at(t, "&nbsp")) {
            buffer.push_back(' ');
            t = advance(t, 6);
        } else {
            buffer.push_back(*t);
            ++t;
        }
    }
    flush();
    return t;
}

const char* markup_scan::font_element(const char* t, int depth)
{
    glyph_run& r = *run;
    if (!r.glyphs.empty()) {
        field->runs.push_back(r);
        r.glyphs.clear();
        r.x_offset = field->pen_x;
        r.y_offset = field->pen_y;
    }
    while (t < end) {
        if (*t == '>') {
            t = text(t + 1);
        } else if (*t == ' ') {
            ++t;
        } else if (at(t, "</font>")) {
            if (r.saved_font) {
                r.run_font = r.saved_font;
                r.saved_font = nullptr;
            }
            return t + 7;
        } else if (at(t, "face=")) {
            const char* value = advance(t, 6);
            const size_t n = value_length(value);
            if (font* found = font_named(swf_string(value, int(n)))) {
                r.saved_font = r.run_font;
                r.run_font = found;
            }
            t = advance(t, n + 7);
        } else if (at(t, "size=")) {
            const char* value = advance(t, 6);
            const size_t n = value_length(value);
            const std::string number(value, n);
            double size = std::strtod(number.c_str(), nullptr);
            // A size a font can show: finite, not below 0, at most 1000 points.
            if (!(size >= 0)) {
                size = 0;
            }
            size = std::min(size, 1000.0);
            r.text_height = float(size * 20.0);
            const float em = field->text_font ? float(field->text_font->units_per_em()) : 1024.0f;
            r.glyph_scale = r.text_height / em;
            t = advance(t, n + 7);
        } else if (at(t, "color=")) {
            const char* digits = advance(t, 8);
            const std::string hex(digits, std::min<size_t>(6, size_t(end - digits)));
            const unsigned long v = std::strtoul(hex.c_str(), nullptr, 16);
            r.color.r = uint8_t(v >> 16);
            r.color.g = uint8_t(v >> 8);
            r.color.b = uint8_t(v);
            t = advance(t, 15);
        } else if (at(t, "letterSpacing=")) {
            t = advance(t, value_length(advance(t, 15)) + 16);
        } else if (at(t, "kerning=")) {
            t = advance(t, value_length(advance(t, 9)) + 10);
        } else if (at(t, "<font") && depth < MARKUP_MAX_NESTING) {
            t = font_element(advance(t, 6), depth + 1);
        } else if (at(t, "<a ")) {
            const char* from = advance(t, 3);
            const char* close = nullptr;
            for (const char* s = from; s + 4 <= end; ++s) {
                if (std::memcmp(s, "</a>", 4) == 0) {
                    close = s;
                    break;
                }
            }
            t = close != nullptr ? close + 4 : end;
        } else {
            const char* next = text(t);
            if (next == t) {
                // A tag the parser does not know: passed over to its '>'.
                const void* gt = std::memchr(t, '>', size_t(end - t));
                next = gt != nullptr ? static_cast<const char*>(gt) + 1 : t + 1;
            }
            t = next;
        }
    }
    return end;
}

const char* markup_scan::paragraph(const char* t, int depth)
{
    while (t < end) {
        if (at(t, "<p") && depth < MARKUP_MAX_NESTING) {
            t = paragraph(advance(t, 3), depth + 1);
            if (t == nullptr) {
                return nullptr;
            }
        } else if (at(t, "</p>")) {
            return t + 4;
        } else if (at(t, "align=")) {
            const char* value = advance(t, 7);
            if (at(value, "left")) {
                field->alignment = 0;
                t = advance(t, 13);
            } else if (at(value, "center")) {
                field->alignment = 2;
                t = advance(t, 15);
            } else if (at(value, "right")) {
                field->alignment = 1;
                t = advance(t, 14);
            } else {
                t = advance(t, 8);
            }
        } else if (at(t, "<font")) {
            t = font_element(advance(t, 6), 0);
        } else {
            ++t;
        }
    }
    return nullptr;
}

} // namespace

void lay_out_markup(edit_text_character* field, const char* text, int length, glyph_run& current)
{
    if (field == nullptr || text == nullptr || length <= 0) {
        return;
    }
    markup_scan scan;
    scan.field = field;
    scan.run = &current;
    scan.end = text + length;
    const char* p = text;
    while (p != nullptr && scan.at(p, "<p")) {
        p = scan.paragraph(scan.advance(p, 3), 0);
    }
}

}  // namespace gameswf
