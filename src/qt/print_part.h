#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string_view>

#include "qt/printed_screen.h"
#include "system/loadable_part.h"

namespace tavimar::qt {

// The print dialog and the printers live in a part of the program of their own, loaded the first
// time the user prints: Qt's print support, and what it maps and starts, cost a start of the
// windows nothing.
struct PrintPart {
  std::string_view version;  // the program's: a part of another version is not used
  // Opens the print dialog over `parent` and returns at once. Once the user has chosen a printer
  // (or "Print to File", a PDF), the screen is printed there on one page, and `printed` is told
  // what went wrong, or nothing; a dialog that is cancelled prints nothing and tells nothing.
  void (*print)(const PrintedScreen& screen, QWidget& parent, std::function<void(const QString& problem)> printed);
};

inline constexpr std::string_view kPrintPartFile = "tavimar5-print.so";
inline constexpr const char* kPrintPartEntry = "tavimar5_print_part";

// The part, loaded for as long as the loader lives.
class PrintLoader {
 public:
  PrintLoader() : loaded_(kPrintPartFile, kPrintPartEntry, "the print part") {}

  // Null when it cannot be had; then Problem() says why.
  const PrintPart* Part() const { return loaded_.Get(); }
  const std::string& Problem() const { return loaded_.Problem(); }

 private:
  system::LoadedPart<PrintPart> loaded_;
};

}  // namespace tavimar::qt
