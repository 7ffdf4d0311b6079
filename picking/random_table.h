// The random table: the two-digit numbers of the random-number file "fenly.txt", one
// signed byte each, read by the table-based choosers and by refillBits, which turns 32
// entries into the six 32-bit words of a Tint's bit buffer. The table is process-wide and
// holds at most one load; its size is its entry count (table_size).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class Pickable;

inline constexpr const char* kRandomNumberText = "fenly.txt";
inline constexpr const char* kBoundaryText = "boundary.txt";
inline constexpr std::size_t kRandomLineChars = 383;

extern std::vector<std::int8_t> randomTable;
// Two characters (as unsigned bytes) to a number: 0..99 for two decimal digits, else 0.
extern std::array<std::array<std::uint8_t, 256>, 256> digitPairTable;

void initDigitPairTable();
// Replaces randomTable with the numbers of "fenly.txt" in the current directory (at most
// its size in bytes / 3) and sets count to their number. False, with "error.txt"
// rewritten and nothing changed, when the file cannot be opened.
bool readRandomNumberText(int& count);
// Empties randomTable and gives its memory back.
void releaseRandomTable();

// Fills the chooser's six bitBuffer words with the six low bits of the next 32 table
// entries from tablePosition, the first entry in the lowest bits. Past the last entry
// reading goes on at from, with a "r >= table_size" line in "boundary.txt" (truncated at
// every call; see BoundaryText). A position or from outside the table reads from entry 0
// instead; with no entries the words are 0.
void refillBits(Pickable& chooser);

// Where reading starts in a table of count entries: start itself when it is inside,
// else 0.
int tableStart(int start, int count);
