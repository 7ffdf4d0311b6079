// An editor view that takes the editor's calls and shows nothing, for runs of the editor's
// rules where only the files and the state count.
#pragma once

#include <string>

#include "tarvo/forms/editor_view.h"

class NullView : public EditorView {
 public:
  void setCellText(int, int, const std::string&) override {}
  void repaintCell(int, int) override {}
  void repaintGrid() override {}
  void setCurrentCell(int, int) override {}
  void setStatusText(const std::string&) override {}
  void focusStatusLine() override {}
};
