// The message pane of the library Message: a small fixed-size window captioned "Tarvo"
// with the product line, a text (the name of a pick text) and two buttons, "Help" (opens
// the manual tarvo.pdf with the desktop's opener; the pane stays) and "Close".
#pragma once

#include <string>

#include "platform/widgets/application.h"
#include "platform/widgets/button.h"
#include "platform/widgets/form.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rich_edit.h"

class TForm1 : public widgets::TForm {
 public:
  widgets::TLabel* Label1;
  widgets::TBitBtn* BitBtn1;
  widgets::TButton* Button1;
  widgets::TRichEdit* RichEdit1;

  // owner frees the pane; text is shown in RichEdit1.
  TForm1(widgets::TComponent* owner, const std::string& text);

  void Button1Click(widgets::TObject* sender);
  void BitBtn1Click(widgets::TObject* sender);

 private:
  void designForm();
};

// The pane that showForm created last; null before the first. Defined by the library.
extern "C" TForm1* Form1;
