#include "program/composition.h"

#include "analyses/frequency_analyzer.h"
#include "analyses/patterns.h"
#include "analyses/random_generator.h"
#include "analyses/selectors.h"
#include "analyses/skipping_table.h"
#include "shell/main_window.h"
#include "shell/shell_handlers.h"

namespace tavimar::program {

Composition Compose() {
  Composition program;
  shell::AddShellHandlers(program.handlers);
  shell::AddMainWindow(program.catalog);
  analyses::AddSelectorHandlers(program.handlers);
  // One line per screen module, in the order of their ViewState.
  analyses::AddFrequencyAnalyzer(program.catalog, program.handlers);
  analyses::AddPatterns(program.catalog, program.handlers);
  analyses::AddSkippingTable(program.catalog, program.handlers);
  analyses::AddRandomGenerator(program.catalog, program.handlers);
  return program;
}

}  // namespace tavimar::program
