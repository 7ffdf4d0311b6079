// libFuzzer target: arbitrary bytes as an undo record (384 bytes) followed by its snapshot
// record (1705 bytes), read back as File > Undo reads them, the image decoded into the
// picture; and the same bytes decoded as a KUN image by themselves.
#include <algorithm>
#include <cstdint>
#include <string>

#include "tarvo/forms/snapshot_decoder.h"
#include "tarvo/forms/undo_journal.h"

namespace {

void decodeChecked(const KunImage& image, int length) {
  Picture changes;
  int height = 5, width = 7;
  bool ok = decodeSnapshot(image, length, picture, changes, height, width);
  if (!ok && (height != 5 || width != 7)) __builtin_trap();
  if (height < 0 || height > Picture::kSide || width < 0 || width > Picture::kSide) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  KunImage image{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), image.size()), image.begin());
  decodeChecked(image, static_cast<int>(size));

  if (size < kUndoHeaderSize) return 0;
  std::string record = bytes.substr(0, kUndoRecordSize);
  std::string snapshot = size > kUndoRecordSize ? bytes.substr(kUndoRecordSize) : "";
  if (record.size() < kUndoRecordSize || snapshot.size() < kUndoSnapshotRecordSize) {
    // What the journal would refuse to read; the image loader copes all the same.
    record.resize(kUndoRecordSize);
    snapshot.resize(std::min<std::size_t>(snapshot.size(), kUndoSnapshotRecordSize));
  }
  UndoHeader header = UndoHeader::decode(reinterpret_cast<const unsigned char*>(record.data()));
  if (header.previousCell != 0 && header.previousCell != 1) __builtin_trap();
  loadUndoImage(header, record, snapshot, image);
  decodeChecked(image, header.imageLength);
  return 0;
}
