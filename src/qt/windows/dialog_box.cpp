#include "qt/windows/dialog_box.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <cmath>

#include "qt/windows/images.h"
#include "qt/windows/text.h"

namespace tavimar::qt {
namespace {

int Scaled(int units, int base, int divisor) {
  return static_cast<int>(std::lround(static_cast<double>(units) * base / divisor));
}

// The dialogs were laid out for a small sans-serif font; the About box asks for a bold one.
constexpr int kDialogFontPixels = 11;
constexpr int kBoldDialogFontPixels = 12;

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  baseWidth_ = static_cast<int>(std::lround(metrics.horizontalAdvance(alphabet) / 52.0));
  baseHeight_ = metrics.height();
}

QRect DialogUnits::Map(const resources::DialogBox& box) const {
  // Each edge is mapped on its own, so that boxes that meet in dialog units meet in pixels.
  const int left = Scaled(box.x, baseWidth_, 4);
  const int top = Scaled(box.y, baseHeight_, 8);
  return QRect(QPoint(left, top),
               QPoint(Scaled(box.x + box.width, baseWidth_, 4) - 1, Scaled(box.y + box.height, baseHeight_, 8) - 1));
}

QFont DialogFont(const resources::DialogResource& dialog) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  const bool bold = !dialog.fontFamily.empty();  // the "System" font of the About box
  font.setBold(bold);
  font.setPixelSize(bold ? kBoldDialogFontPixels : kDialogFontPixels);
  return font;
}

DialogBox::DialogBox(const resources::DialogResource& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle(ToQString(dialog.caption));
  setWindowModality(Qt::ApplicationModal);
  setFont(DialogFont(dialog));
  const DialogUnits units(font());

  if (dialog.blackFrame) {
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    QPalette black = frame->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(black);
    frame->setGeometry(units.Map(*dialog.blackFrame));
  }
  for (const resources::DialogText& text : dialog.texts) {
    auto* label = new QLabel(ToQString(text.text), this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | (text.centred ? Qt::AlignHCenter : Qt::AlignLeft));
    label->setGeometry(units.Map(text.box));
  }
  if (dialog.icon) {
    auto* icon = new QLabel(this);
    const QPixmap pixmap = AppIcon().pixmap(32, 32);
    icon->setPixmap(pixmap);
    const QRect place = units.Map(*dialog.icon);
    icon->setGeometry(place.x(), place.y(), pixmap.width(), pixmap.height());
  }
  ok_ = new QPushButton(ToQString(resources::kOkCaption), this);
  ok_->setGeometry(units.Map(dialog.ok));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  // The frame's place is relative to the owner's client area, its size that of the dialog's.
  place_ = units.Map(dialog.frame).topLeft();
  setFixedSize(units.Map({0, 0, dialog.frame.width, dialog.frame.height}).size());
}

}  // namespace tavimar::qt
