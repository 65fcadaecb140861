#include "qt/windows/dialog_box.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <string>

#include "resources/dialogs.h"

namespace tavimar::qt {
namespace {

TEST(DialogBox, ShowsEveryTextInFullInsideItsBox) {
  for (const resources::DialogResource& resource : resources::AllDialogs()) {
    SCOPED_TRACE(std::string(resource.name));
    DialogBox dialog(resource, nullptr);
    const QRect inside = dialog.rect();
    const auto labels = dialog.findChildren<QLabel*>();
    int texts = 0;
    for (const QLabel* label : labels) {
      if (label->text().isEmpty()) continue;  // the icon
      ++texts;
      const QFontMetrics metrics(label->font());
      const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 100000),
                                                Qt::TextWordWrap | label->alignment(), label->text());
      // Every line of it fits its box, and what it covers lies inside the dialog (some boxes
      // reach past the dialog's edge, their texts do not).
      EXPECT_LE(needed.height(), label->height()) << label->text().toStdString();
      EXPECT_LE(needed.width(), label->width()) << label->text().toStdString();
      EXPECT_TRUE(inside.contains(needed.translated(label->pos()))) << label->text().toStdString();
    }
    EXPECT_EQ(texts, static_cast<int>(resource.texts.size()));
    EXPECT_TRUE(inside.contains(dialog.OkButton().geometry()));
    EXPECT_EQ(dialog.windowTitle().toStdString(), std::string(resource.caption));
  }
}

}  // namespace
}  // namespace tavimar::qt
