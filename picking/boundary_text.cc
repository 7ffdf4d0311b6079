#include "picking/boundary_text.h"

#include <cassert>
#include <exception>

#include "picking/random_table.h"

namespace {

BoundaryText* holder = nullptr;

void writeBoundaryText(long refillLines, long wrapLines) {
  platform::TextOut out(kBoundaryText);
  for (long k = 0; k < refillLines; ++k) out << "r >= table_size\n";
  for (long k = 0; k < wrapLines; ++k) out << "u >= table_size\n";
  out.close();
}

}  // namespace

BoundaryText::BoundaryText() {
  assert(holder == nullptr && "one pick run holds the boundary file at a time");
  holder = this;
}

BoundaryText::~BoundaryText() {
  holder = nullptr;
  // Also on the way out of a run that ran out of memory: the lines are then lost.
  try {
    writeBoundaryText(refillLines_, written_ + buffered_);
  } catch (const std::exception&) {
  }
}

void BoundaryText::refilled(int wraps) {
  if (holder == nullptr) {
    writeBoundaryText(wraps, 0);
    return;
  }
  holder->refillLines_ = wraps;
  holder->written_ = 0;
}
