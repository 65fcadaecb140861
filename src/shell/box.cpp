/*
 * Builds each kind of modal box as plain data and turns the close question's answer back into the
 * shell's own. Nothing here shows a box.
 */
#include "shell/box.h"

#include <algorithm>

#include "shell/screen_window.h"

namespace tavimar::shell {

bool Box::Offers(BoxAnswer answer) const {
  return std::ranges::find(buttons, answer, &BoxButton::answer) != buttons.end();
}

Box DialogBoxOf(const resources::DialogResource& dialog) {
  Box box;
  box.caption = std::string(dialog.caption);
  // Only the address is kept, so the resource must outlive the box.
  box.resource = &dialog;
  box.buttons = {{BoxAnswer::Ok, resources::kOkCaption}};
  return box;
}

Box MessageBoxOf(std::string_view text, const ScreenWindow& over) {
  Box box;
  box.caption = std::string(over.Definition().title);
  box.text = std::string(text);
  box.icon = BoxIcon::Warning;
  box.buttons = {{BoxAnswer::Ok, resources::kOkCaption}};
  box.role = BoxRole::Alert;
  return box;
}

Box CloseQuestionOf(const UnsavedInput& input, const ScreenWindow& screen) {
  Box box;
  box.caption = std::string(screen.Definition().title);
  box.text = input.question;
  box.icon = BoxIcon::Question;
  if (input.save) box.buttons.push_back({BoxAnswer::Save, "&Save"});
  box.buttons.push_back({BoxAnswer::Discard, "&Discard"});
  box.buttons.push_back({BoxAnswer::Cancel, "&Cancel"});
  // With input that can be saved the row is Save, Discard, Cancel and Enter saves; without it the
  // row is Discard, Cancel and Enter cancels, so Enter alone never discards.
  box.defaultAnswer = input.save ? BoxAnswer::Save : BoxAnswer::Cancel;
  box.escapeAnswer = BoxAnswer::Cancel;
  box.role = BoxRole::Alert;
  return box;
}

Shell::CloseAnswer CloseAnswerOf(BoxAnswer answer) {
  switch (answer) {
    case BoxAnswer::Save:
      return Shell::CloseAnswer::Save;
    case BoxAnswer::Discard:
      return Shell::CloseAnswer::Discard;
    // Ok, which CloseQuestionOf never offers, ends here with Cancel.
    default:
      return Shell::CloseAnswer::Cancel;
  }
}

}  // namespace tavimar::shell
