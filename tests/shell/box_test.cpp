// The boxes as data: what every front end shows of a dialog, a message and the close question.
#include "shell/box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/screen_window.h"

namespace tavimar::shell {
namespace {

// The two lists run in parallel: the same index in both is the same button, in the order the box
// holds them, so comparing them checks order as well as content.
struct Shown {
  std::vector<BoxAnswer> answers;
  std::vector<std::string> captions;
};

Shown ButtonsOf(const Box& box) {
  Shown shown;
  for (const BoxButton& button : box.buttons) {
    shown.answers.push_back(button.answer);
    shown.captions.emplace_back(button.caption);
  }
  return shown;
}

TEST(Boxes, AreMadeAsEachKindIsShown) {
  const ScreenWindow entry(ViewState::EnterNewData, nullptr);
  const UnsavedInput savable{"Save the numbers?", [](Shell&, ScreenWindow&) { return true; }};
  // With an empty save function the question has no Save button, and its default moves from Save
  // to Cancel, so accepting the default discards nothing.
  const UnsavedInput unsavable{"Save the numbers?", {}};
  using A = BoxAnswer;
  // The rows below fill these fields by position, so a field moved here must move in every row
  // too.
  struct Case {
    const char* name;
    Box box;
    std::string caption;
    BoxRole role;
    BoxIcon icon;
    std::vector<A> answers;
    std::vector<std::string> captions;
    A defaultAnswer;
    A escapeAnswer;
  };
  const Case cases[] = {
      {"About",
       DialogBoxOf(*resources::FindDialog("About")),
       "About ",
       BoxRole::Dialog,
       BoxIcon::None,
       {A::Ok},
       {"OK"},
       A::Ok,
       A::Ok},
      {"message",
       MessageBoxOf("The draw could not be saved.", entry),
       "Enter New Data",
       BoxRole::Alert,
       BoxIcon::Warning,
       {A::Ok},
       {"OK"},
       A::Ok,
       A::Ok},
      {"question with a save",
       CloseQuestionOf(savable, entry),
       "Enter New Data",
       BoxRole::Alert,
       BoxIcon::Question,
       {A::Save, A::Discard, A::Cancel},
       {"&Save", "&Discard", "&Cancel"},
       A::Save,
       A::Cancel},
      {"question without",
       CloseQuestionOf(unsavable, entry),
       "Enter New Data",
       BoxRole::Alert,
       BoxIcon::Question,
       {A::Discard, A::Cancel},
       {"&Discard", "&Cancel"},
       A::Cancel,
       A::Cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.box.caption, c.caption);
    EXPECT_EQ(c.box.role, c.role);
    EXPECT_EQ(c.box.icon, c.icon);
    const Shown shown = ButtonsOf(c.box);
    EXPECT_EQ(shown.answers, c.answers);
    EXPECT_EQ(shown.captions, c.captions);
    EXPECT_EQ(c.box.defaultAnswer, c.defaultAnswer);
    EXPECT_EQ(c.box.escapeAnswer, c.escapeAnswer);
    // Matching the table is not enough: the default and escape answers must also belong to buttons
    // the box has.
    EXPECT_TRUE(c.box.Offers(c.defaultAnswer));
    EXPECT_TRUE(c.box.Offers(c.escapeAnswer));
  }
  // These lines pick rows by index, so they depend on the table's order. This one compares
  // pointers: the box must refer to the very resource that FindDialog returns.
  EXPECT_EQ(cases[0].box.resource, resources::FindDialog("About"));
  EXPECT_EQ(cases[1].box.text, "The draw could not be saved.");
  EXPECT_EQ(cases[2].box.text, "Save the numbers?");
  // The loop asks Offers only about answers that are present; this checks that it also says no.
  EXPECT_FALSE(cases[3].box.Offers(BoxAnswer::Save));
}

}  // namespace
}  // namespace tavimar::shell
