#pragma once

namespace gameswf {

class edit_text_character;
class matrix;
struct glyph_run;

// Whether a world matrix shows a text field at all: both axis scales are
// finite and not 0. A field that is not shown lays out and draws nothing.
bool text_field_scale_usable(const matrix& world);

// Rebuilds a text field's runs from its text (markup when its definition
// says html and the text begins with "<p"). A field without a font keeps
// its runs.
void relayout_text_field(edit_text_character* field);

// Lays out one piece of zero-terminated UTF-8 text into the current run and
// the field's runs, continuing at the field's pen. The current run is
// handed on empty, starting at the pen, for the next piece.
void lay_out_text(edit_text_character* field, const char* text, glyph_run& current);

// The markup of html text fields: paragraphs with their alignment, font
// elements (face, size, color), bold and italic; laid out piece by piece
// through lay_out_text. Linear in the text's length; text ending inside an
// element stops there.
void lay_out_markup(edit_text_character* field, const char* text, int length, glyph_run& current);

}  // namespace gameswf
