// The File commands that write files from the edited picture, as the main window runs
// them: XBM ("tarvo.xbm"), KUN ("tarvo.kun"), Text ("tarvo.txt"), the weights file of CSV
// and Decrement ("tarvo.csv", before the window repairs it) and Full-swing ("tarvo.csv"
// and "tarvo.txt"). A picture without cells (a window opened on an input that gave none,
// such as an unreadable file with "-n") has nothing to write: every command then writes
// nothing at all, so no file of the user's is replaced by an empty picture. Each refusal
// and each failed write leaves its message in "error.txt" and on the status line; a failed
// write keeps the old file.
#pragma once

#include <string>

#include "tarvo/forms/editor_view.h"
#include "tarvo/forms/picture_editor.h"

class PictureExports {
 public:
  // editor and view outlive the exports.
  PictureExports(PictureEditor& editor, EditorView& view) : editor_(editor), view_(view) {}

  // Each is true when its file was written whole.
  bool writeXbm();
  bool writeKun();
  bool writeText();
  // The weights from the picture, with the decrement 0.
  bool writeCsv();
  // The weights from the picture, with the decrement of line 1 of "manage.txt" (1 when it
  // does not start with a number; a missing "manage.txt" is made with its defaults).
  bool writeDecrementedCsv();
  bool fullSwing();

 private:
  bool hasCells() const;
  // False, with the refusal told, when the picture has no cells; fileName is the file
  // that is kept.
  bool mayWrite(const std::string& fileName);
  // The result of a write, its failure (already in "error.txt") shown on the status line.
  bool shown(bool written);
  bool writeCsvWith(int decrement);

  PictureEditor& editor_;
  EditorView& view_;
};
