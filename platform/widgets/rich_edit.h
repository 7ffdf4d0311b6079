// A box of text in one font, wrapped at words, aligned left or centred, with the
// selection of all of it and its copy to the clipboard (Ctrl+C does that too). Line ends in
// the text are CR LF or LF. It shows its text; typing into it is not offered.
#pragma once

#include <string>

#include "platform/widgets/control.h"

namespace widgets {
namespace detail {
struct Access;
}

class TRichEdit : public TControl {
 public:
  explicit TRichEdit(TForm* form);
  ~TRichEdit() override;

  std::string Text() const { return text_; }
  void setText(const std::string& text);
  TAlignment Alignment() const { return alignment_; }
  void setAlignment(TAlignment alignment);

  void SelectAll();
  bool AllSelected() const { return allSelected_; }
  // The selected text to the clipboard; nothing when nothing is selected.
  void CopyToClipboard();

 protected:
  void applyColor() override;

 private:
  friend struct detail::Access;
  // The text as drawn (line ends as LF).
  const std::string& shownText() const { return shownText_; }
  std::string text_, shownText_;
  TAlignment alignment_ = taLeftJustify;
  bool allSelected_ = false;
};

}  // namespace widgets
