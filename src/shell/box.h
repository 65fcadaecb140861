#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "resources/dialogs.h"
#include "shell/screen_variant.h"
#include "shell/shell.h"

namespace tavimar::shell {

class ScreenWindow;

// What a box's button answers.
enum class BoxAnswer { Ok, Save, Discard, Cancel };

struct BoxButton {
  BoxAnswer answer;
  std::string_view caption;  // an '&' stands before the letter that presses it with Alt
};

// What a reader of the screen announces: a dialog (the help and About dialogs) or an alert (a
// message, the close question), which is read out as soon as it is up.
enum class BoxRole { Dialog, Alert };

// The picture beside a message's or a question's text.
enum class BoxIcon { None, Warning, Question };

// A modal box over a window, as data, so that every front end shows the same one. A box made
// from a dialog resource is laid out as the resource says (its frame, texts, icon and OK button);
// a message or a question shows its text beside its icon, with its buttons in a row, in order.
struct Box {
  std::string caption;
  const resources::DialogResource* resource = nullptr;
  std::string text;
  BoxIcon icon = BoxIcon::None;
  std::vector<BoxButton> buttons;
  BoxAnswer defaultAnswer = BoxAnswer::Ok;  // Enter's, where no button has the focus
  BoxAnswer escapeAnswer = BoxAnswer::Ok;   // Escape's and the box's close's
  BoxRole role = BoxRole::Dialog;

  bool Offers(BoxAnswer answer) const;
};

// A help dialog or the About box: its caption and its OK button, which Enter and Escape press.
Box DialogBoxOf(const resources::DialogResource& dialog);

// A message over `over`, titled as that window, with OK.
Box MessageBoxOf(std::string_view text, const ScreenWindow& over);

// The question asked before a close would lose input, titled as the screen that holds it: Save
// (when the input can be kept; then the default), Discard, and Cancel (Escape's answer, and the
// default otherwise).
Box CloseQuestionOf(const UnsavedInput& input, const ScreenWindow& screen);

// What the close question's answer tells the shell; any answer but Save and Discard cancels.
Shell::CloseAnswer CloseAnswerOf(BoxAnswer answer);

}  // namespace tavimar::shell
