#include "tarvo/forms/picture_exports.h"

#include "common/error_text.h"
#include "picking/load_weights.h"
#include "picking/number_text.h"
#include "picking/weights_file.h"
#include "platform/text_file.h"
#include "tarvo/csv_trailer.h"
#include "tarvo/parse_options.h"

namespace {

// File > Decrement reads manage.txt's first line through the window's own, smaller buffer:
// 4223 characters, not the 9727 (kMaxTextLine) of the option reader.
constexpr std::size_t kManageLineLimit = 4223;

int decrementFromManageText() {
  int decrement = 1;
  platform::TextIn in(kManageText);
  if (!in.isOpen()) {
    platform::TextOut out(kManageText, platform::TextOut::Mode::kReplaceSynced);
    out << "1\n9\n9\n1\n";
    out.close();
    return decrement;
  }
  in.skipByteOrderMark();
  std::string line;
  int value = 0;
  if (in.readLine(kManageLineLimit, line) && leadingInt(line, value)) decrement = value;
  return decrement;
}

}  // namespace

bool PictureExports::hasCells() const {
  const EditorState& state = editor_.state();
  return state.pictureWidth > 0 && state.pictureHeight > 0;
}

bool PictureExports::mayWrite(const std::string& fileName) {
  if (hasCells()) return true;
  writeErrorText("picture has no cells: " + fileName);
  view_.setStatusText(lastErrorText());
  return false;
}

bool PictureExports::shown(bool written) {
  if (!written) view_.setStatusText(lastErrorText());
  return written;
}

bool PictureExports::writeXbm() {
  const EditorState& s = editor_.state();
  return mayWrite("tarvo.xbm") &&
         shown(editor_.kun().writeXbm("tarvo.xbm", editor_.picture(), s.pictureWidth,
                                      s.pictureHeight));
}

bool PictureExports::writeKun() {
  const EditorState& s = editor_.state();
  return mayWrite("tarvo.kun") &&
         shown(editor_.kun().writeKun(editor_.picture(), s.pictureWidth, s.pictureHeight) >= 0);
}

bool PictureExports::writeText() {
  const EditorState& s = editor_.state();
  return mayWrite("tarvo.txt") &&
         shown(editor_.kun().writeText("tarvo.txt", editor_.picture(), s.pictureWidth,
                                       s.pictureHeight));
}

bool PictureExports::writeCsvWith(int decrement) {
  const EditorState& s = editor_.state();
  Kun& kun = editor_.kun();
  kun.setDecrement(decrement);
  return shown(kun.writeCsv(readCsvTrailer(), editor_.picture(), s.pictureWidth,
                            s.pictureHeight, false) >= 0);
}

bool PictureExports::writeCsv() { return mayWrite(kTarvoCsv) && writeCsvWith(0); }

bool PictureExports::writeDecrementedCsv() {
  return mayWrite(kTarvoCsv) && writeCsvWith(decrementFromManageText());
}

bool PictureExports::fullSwing() {
  return mayWrite(kTarvoCsv) && shown(writeFullSwing(kTarvoCsv) == 1);
}
