// Push buttons. A click sets the form's ModalResult to the button's (when it has one) and
// then runs OnClick, so a modal form closes after the handler has run. Enter clicks the
// form's Default button and Escape its Cancel button (see TForm::dispatchKey). A bit
// button adds a picture, above the caption with blGlyphTop.
#pragma once

#include <string>

#include "platform/widgets/control.h"
#include "platform/widgets/glyph.h"

namespace widgets {

class TButton : public TControl {
 public:
  explicit TButton(TForm* form);
  ~TButton() override;

  std::string Caption() const { return caption_; }
  void setCaption(const std::string& caption);
  bool Default() const { return default_; }
  void setDefault(bool on);
  bool Cancel() const { return cancel_; }
  void setCancel(bool on) { cancel_ = on; }
  TModalResult ModalResult() const { return modalResult_; }
  void setModalResult(TModalResult result) { modalResult_ = result; }

  void Click() override;

 protected:
  void applyColor() override;

 private:
  std::string caption_, shownCaption_;
  bool default_ = false, cancel_ = false;
  TModalResult modalResult_ = mrNone;
};

class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TForm* form);
  ~TBitBtn() override;

  void setGlyph(const TPicture& glyph);
  const TPicture& Glyph() const { return glyph_; }
  TButtonLayout Layout() const { return layout_; }
  void setLayout(TButtonLayout layout);

 private:
  void applyLayout();
  TPicture glyph_;
  void* image_ = nullptr;
  TButtonLayout layout_ = blGlyphLeft;
};

}  // namespace widgets
