// A line of text on a form, aligned left, right or centred in its box (at the top, as the
// class library draws it), on the form's colour. AutoSize is kept but the box keeps its
// size; the forms set it off.
#pragma once

#include <string>

#include "platform/widgets/control.h"

namespace widgets {
namespace detail {
struct Access;
}

class TLabel : public TControl {
 public:
  explicit TLabel(TForm* form);
  ~TLabel() override;

  std::string Caption() const { return caption_; }
  void setCaption(const std::string& caption);
  TAlignment Alignment() const { return alignment_; }
  void setAlignment(TAlignment alignment);
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool on) { autoSize_ = on; }

 private:
  friend struct detail::Access;
  // The text as drawn.
  const std::string& shownCaption() const { return shownCaption_; }
  std::string caption_, shownCaption_;
  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = true;
};

}  // namespace widgets
