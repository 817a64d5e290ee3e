/*
 * Carries the seed between the program state and bound text members: opening fills the texts from
 * the state, and OK reads the field back and parses it. The state is written only once the entry
 * is accepted.
 */
#include "app/seed_dlg.h"

#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/core/series_seed.h"
#include "logic/state/series_seed_state.h"
#include "logic/state/series_totals_state.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"

namespace orvane {

namespace id = res::seed;

CSeedDlg::CSeedDlg(ProgramState& state, fw::WindowArea& area)
    : fw::Dialog(res::kDialogSeed, area), state_(state) {
  BindText(id::kEdit, &seed_text_);
  BindText(id::kRefusal, &refusal_text_);
  BindText(id::kSeries, &series_text_);
}

void CSeedDlg::OnInitDialog() {
  // Tests for presence, not value: a chosen seed of 0 shows as 0, and only a missing one leaves
  // the field empty.
  seed_text_ = state_.series_seeds.chosen_seed ? Format("%u", *state_.series_seeds.chosen_seed)
                                               : std::string();
  series_text_ =
      state_.series_totals.samples_drawn > 0
          ? Format("The current series began with seed %u.", state_.series_seeds.series_seed)
          : std::string("No series has been drawn yet.");
  fw::Dialog::OnInitDialog();
}

void CSeedDlg::OnCommand(int command) {
  if (command != id::kOk) return fw::Dialog::OnCommand(command);
  // Until this copy seed_text_ still holds the text from before the typing, so it has to come
  // ahead of the parsing.
  UpdateData(fw::DataExchange::kFromFields);
  const SeedEntry entry = ReadSeedEntry(seed_text_);
  if (!entry.refusal.empty()) {
    refusal_text_ = entry.refusal;
    UpdateData(fw::DataExchange::kToFields);
    return;
  }
  ChooseSeed(state_, entry.seed);
  EndDialog(id::kOk);
}

}  // namespace orvane
