#pragma once

#include <QDialog>
#include <QFont>
#include <QPushButton>
#include <QRect>
#include <functional>

#include "resources/dialogs.h"

namespace tavimar::qt {

// Dialog units of a font: a quarter of its average character width across and an eighth of its
// height down, rounded to whole pixels as the classic dialogs did.
class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  QRect Map(const resources::DialogBox& box) const;

 private:
  int baseWidth_;
  int baseHeight_;
};

// The font a dialog resource is shown in.
QFont DialogFont(const resources::DialogResource& dialog);

// A help dialog or the About box, modal to the whole program while it is up. "OK", Escape and
// the close box end it.
class DialogBox final : public QDialog {
 public:
  DialogBox(const resources::DialogResource& dialog, QWidget* parent);

  QPushButton& OkButton() const { return *ok_; }
  // Where its frame goes, from the top-left corner of the owner's client area.
  QPoint Place() const { return place_; }

 private:
  QPushButton* ok_;
  QPoint place_;
};

}  // namespace tavimar::qt
