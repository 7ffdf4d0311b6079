// The random table: the two-digit numbers of the random-number file "fenly.txt", one
// signed byte each, read by the table-based choosers and by Pickable::refillBits, which
// turns 32 entries into the six 32-bit words of a Tint's bit buffer. The table is
// process-wide and holds at most one load; its size is its entry count (table_size).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

inline constexpr const char* kRandomNumberText = "fenly.txt";
inline constexpr const char* kBoundaryText = "boundary.txt";
inline constexpr std::size_t kRandomLineChars = 383;

extern std::vector<std::int8_t> randomTable;
// Replaces randomTable with the numbers of "fenly.txt" in the current directory (at most
// its size in bytes / 3; each line's as appendDigitPairs reads them, up to the first line
// longer than kRandomLineChars) and sets count to their number. False, with "error.txt"
// rewritten and nothing changed, when the file cannot be opened.
bool readRandomNumberText(int& count);
// Empties randomTable and gives its memory back.
void releaseRandomTable();

// Where reading starts in a table of count entries: start itself when it is inside,
// else 0.
int tableStart(int start, int count);
