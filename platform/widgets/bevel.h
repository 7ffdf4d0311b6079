// A sunken frame on a form; it draws nothing else and takes no input.
#pragma once

#include "platform/widgets/control.h"

namespace widgets {

class TBevel : public TControl {
 public:
  explicit TBevel(TForm* form);
  ~TBevel() override;
};

}  // namespace widgets
