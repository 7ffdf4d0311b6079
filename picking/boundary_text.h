// "boundary.txt", the diagnostic file of the random table's wraps. It has two writers: the
// pick run truncates it and adds a "u >= table_size" line at each wrap of its draw index,
// and refillBits truncates it at every refill and writes a "r >= table_size" line at each
// of the refill's wraps.
//
// While a pick run holds the file (one BoundaryText, from the run's truncation to its
// end), both writers only count their lines, and the file is written once, when the
// BoundaryText ends, with what the writers' own streams would have left there: the last
// refill's lines, then the wrap lines not truncated away by it. A refill outside a pick run
// writes the file at once. So a run whose table wraps at nearly every draw (a "fenly.txt"
// of one number under "-g") costs no file write per refill.
#pragma once

#include "platform/text_file.h"

class BoundaryText {
 public:
  // The pick run's truncation. At most one at a time.
  BoundaryText();
  // Writes the file; a file that cannot be written loses its lines, unreported.
  ~BoundaryText();
  BoundaryText(const BoundaryText&) = delete;
  BoundaryText& operator=(const BoundaryText&) = delete;

  // One "u >= table_size" line.
  void drawWrapped() {
    // The run's stream handed its lines to the file a full buffer at a time; a refill
    // truncates only what had reached the file.
    if (buffered_ == kLinesPerBlock) {
      written_ += buffered_;
      buffered_ = 0;
    }
    ++buffered_;
  }

  // A refill: the file truncated, then wraps "r >= table_size" lines.
  static void refilled(int wraps);

 private:
  // The 17-byte lines (CR LF included) that the run's stream buffer held.
  static constexpr long kLinesPerBlock = platform::TextOut::kBufferSize / 17;

  long refillLines_ = 0;  // the last refill's lines, at the start of the file
  long written_ = 0;      // wrap lines that reached the file behind them
  long buffered_ = 0;     // wrap lines still in the run's stream
};
