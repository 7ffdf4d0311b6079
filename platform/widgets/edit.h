// A one-line edit box. Text is Shift-JIS bytes, as the forms keep it; what the user types
// comes back in the same form. BorderStyle bsNone draws it flat (the main window's status
// line); AutoSelect selects the whole text when the edit gains the focus.
#pragma once

#include <string>

#include "platform/widgets/control.h"

namespace widgets {

class TEdit : public TControl {
 public:
  explicit TEdit(TForm* form);
  ~TEdit() override;

  std::string Text() const;
  void setText(const std::string& text);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void setBorderStyle(TBorderStyle style);
  bool AutoSize() const { return autoSize_; }
  // On: the height follows the font (its pixel size plus 8), as the class library sizes it.
  void setAutoSize(bool on);
  bool AutoSelect() const { return autoSelect_; }
  void setAutoSelect(bool on) { autoSelect_ = on; }

 protected:
  void applyFont() override;
  void applyColor() override;

 private:
  void fitHeight();
  TBorderStyle borderStyle_ = bsSingle;
  bool autoSize_ = true, autoSelect_ = true;
};

}  // namespace widgets
