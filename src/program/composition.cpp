/*
 * Assembles the program's handler table and screen catalog by handing them to the registration
 * function of each module in turn.
 */
#include "program/composition.h"

#include "analyses/conjunction_analyzer.h"
#include "analyses/frequency_analyzer.h"
#include "analyses/frequency_chart.h"
#include "analyses/overdue_chart.h"
#include "analyses/patterns.h"
#include "analyses/random_generator.h"
#include "analyses/regression_analyzer.h"
#include "analyses/selectors.h"
#include "analyses/skipping_table.h"
#include "analyses/trend_graph.h"
#include "dates/date_select.h"
#include "dates/enter_new_data.h"
#include "shell/main_window.h"
#include "shell/shell_handlers.h"

namespace tavimar::program {

Composition Compose() {
  Composition program;
  shell::AddShellHandlers(program.handlers);
  shell::AddMainWindow(program.catalog);
  // Given the handlers alone, as the selectors put no screen into the catalog.
  analyses::AddSelectorHandlers(program.handlers);
  // One line per screen module, in the order of their ViewState.
  analyses::AddFrequencyAnalyzer(program.catalog, program.handlers);
  analyses::AddRegressionAnalyzer(program.catalog, program.handlers);
  analyses::AddConjunctionAnalyzer(program.catalog, program.handlers);
  analyses::AddOverdueChart(program.catalog, program.handlers);
  // The two dates modules stand among the analyses because the calls follow ViewState; grouping
  // them by namespace would break that order.
  dates::AddDateSelect(program.catalog, program.handlers);
  analyses::AddPatterns(program.catalog, program.handlers);
  analyses::AddSkippingTable(program.catalog, program.handlers);
  analyses::AddRandomGenerator(program.catalog, program.handlers);
  analyses::AddFrequencyChart(program.catalog, program.handlers);
  analyses::AddTrendGraph(program.catalog, program.handlers);
  dates::AddEnterNewData(program.catalog, program.handlers);
  return program;
}

}  // namespace tavimar::program
