// The shipped "WORLD.RWX" with San Bernardino's line spoilt by 0xFF bytes,
// its length and its line end kept: one table for the simulator's lookup
// and Skycaster's station table alike. KSBD, the home field, opens the
// file; KCCB, a later line, has a gusting wind no other station reports.
#pragma once
#include "test_support.h"

#include <cstddef>
#include <string>

struct garbled_line {
    const char* what;
    size_t from, to;   // the bytes of KSBD's line overwritten; to past the line's end stops there
};

static const garbled_line garbled_lines[] = {
    {"the whole line", 0, std::string::npos},
    {"the station id", 0, 4},
    {"all after the id", 5, std::string::npos},
    {"the time field", 10, 14},
};

inline std::string shipped_reports(void) { return read_file(std::string(PROGRAM_DIR) + "WORLD.RWX"); }

// Where a station's line of the shipped text starts, or npos.
inline size_t line_of(const std::string& text, const char* id)
{
    const std::string head = std::string(id) + " ";
    if (text.compare(0, head.size(), head) == 0) return 0;
    size_t at = text.find("\n" + head);
    return at == std::string::npos ? at : at + 1;
}

// The shipped file with KSBD's line overwritten as g says; "" when the
// shipped file has no KSBD line.
inline std::string garbled_reports(const garbled_line& g)
{
    std::string text = shipped_reports();
    size_t at = line_of(text, "KSBD");
    if (at == std::string::npos) return "";
    size_t end = text.find_first_of("\r\n", at);
    if (end == std::string::npos) end = text.size();
    size_t stop = g.to > end - at ? end : at + g.to;
    for (size_t k = at + g.from; k < stop; k++) text[k] = '\xFF';
    return text;
}

// A station's line of the shipped file without its line end, or "".
inline std::string shipped_line(const char* id)
{
    std::string text = shipped_reports();
    size_t at = line_of(text, id);
    if (at == std::string::npos) return "";
    return text.substr(at, text.find_first_of("\r\n", at) - at);
}
