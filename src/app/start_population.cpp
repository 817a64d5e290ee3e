/*
 * Carries out the start options in a fixed order: discrete measurement, shape, data file, then
 * binomial. An option left at zero, false or empty is skipped, and a later one acts on whatever
 * the earlier ones set up. The frame is painted before each step that works on an open window or a
 * file.
 */
#include "app/start_population.h"

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "logic/app/command_line.h"
#include "population/binomial_dlg.h"
#include "population/population_dlg.h"
#include "resources/command_ids.h"

namespace orvane {

void SetUpStartPopulation(COrvaneApp& app, const CommandLine& options) {
  CMainFrame& frame = app.Frame();
  if (options.discrete) frame.ChooseCommand(res::kCmdMeasureDiscrete);
  if (options.shape_command != 0) {
    frame.PaintNow();
    // What choosing the item from the name box's menu runs.
    frame.PopulationWindow()->ApplyShapeCommand(options.shape_command);
  }
  if (!options.data_file.empty()) {
    frame.PaintNow();
    frame.OpenDataFile(options.data_file, options.data_column);
  }
  if (options.binomial_button != 0) {
    // The command comes before BinomialWindow() is used, since the button is clicked in the window
    // that the command brings up.
    frame.ChooseCommand(res::kCmdMeasureBinomial);
    frame.PaintNow();
    frame.BinomialWindow()->ClickButton(options.binomial_button);
  }
}

}  // namespace orvane
