// What a class takes out of the program: File > Export Samples (the series as CSV), File > Save
// Picture (the active window's picture as PNG) and Edit > Copy (that picture on the clipboard).
// Every file is replaced as a whole, so a failed or cancelled save leaves what was there; a write
// error is reported in a message box and changes nothing in the program.
#include <string>

#include "app/main_frame.h"
#include "distribution/distribution_dlg.h"
#include "framework/browser.h"
#include "framework/busy_cursor.h"
#include "framework/clipboard.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "intervals/intervals_dlg.h"
#include "logic/base/file_replace.h"
#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/core/series_csv.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/series_totals_state.h"
#include "population/binomial_dlg.h"
#include "population/population_dlg.h"
#include "population/settings_dlg.h"
#include "samples/samples_dlg.h"

namespace orvane {
namespace {

bool Shown(const fw::Dialog* window) {
  return window != nullptr && window->IsVisible();
}

void ReportWriteError(const std::string& what, const std::string& path, const std::string& error) {
  fw::ShowMessageBox(
      Format("The %s could not be saved in %s: %s.", what.c_str(), path.c_str(), error.c_str()));
}

}  // namespace

CMainFrame::PictureSource CMainFrame::PictureWindow() const {
  const bool binomial = IsBinomial(state_.population);
  const fw::Dialog* const population = binomial ? static_cast<fw::Dialog*>(binomial_.get())
                                                : static_cast<fw::Dialog*>(population_.get());
  struct Candidate {
    ActiveWindow tag;
    const fw::Dialog* window;
    const char* file_name;
    const char* title;
  };
  const Candidate candidates[] = {
      {ActiveWindow::kPopulation, population, "population.png",
       binomial ? "Population - Binomial" : "Population"},
      {ActiveWindow::kDistribution, distribution_.get(), "distribution.png", "Orvane"},
      {ActiveWindow::kSamples, samples_.get(), "samples.png", "Samples"},
      {ActiveWindow::kIntervals, intervals_.get(), "intervals.png", "Confidence Intervals"},
      {ActiveWindow::kSettings, settings_.get(), "settings.png", "Population Settings"},
  };
  const Candidate* chosen = nullptr;
  for (const Candidate& c : candidates) {
    if (c.tag == state_.options.active_window_tag && Shown(c.window)) chosen = &c;
  }
  for (const Candidate& c : candidates) {
    if (chosen == nullptr && c.tag != ActiveWindow::kSettings && Shown(c.window)) chosen = &c;
  }
  if (chosen == nullptr) return {};
  return {chosen->window, chosen->file_name, chosen->title};
}

void CMainFrame::ExportSamples() {
  if (state_.series_totals.samples_drawn < 1) return;
  // A page cannot write to the disk: the browser saves the file as a download.
  if (fw::InBrowser()) {
    std::string csv;
    WriteSeriesCsv(state_, [&csv](std::string_view row) { csv += row; });
    fw::OfferDownload("samples.csv", csv);
    SetStatusText(Format("%i samples saved as samples.csv in the browser's downloads",
                         state_.series_totals.samples_drawn));
    return;
  }
  const std::optional<std::string> path =
      fw::GetSaveFileName({"Export Samples", "samples.csv", "CSV files (*.csv)", "csv"});
  if (!path) return;
  std::string error;
  {
    // The largest series (10,000 samples of 1,000) takes a few seconds to write.
    const fw::BusyCursor busy;
    FileReplacement file(*path);
    WriteSeriesCsv(state_, [&file](std::string_view row) { file.Write(row); });
    error = file.Commit();
  }
  if (!error.empty()) return ReportWriteError("samples", *path, error);
  SetStatusText(
      Format("%i samples saved in %s", state_.series_totals.samples_drawn, path->c_str()));
}

void CMainFrame::SavePicture() {
  const PictureSource source = PictureWindow();
  if (source.window == nullptr) return;
  // The picture as the window shows it now, before the save dialog covers it.
  const std::string png = source.window->Capture().PngBytes();
  if (fw::InBrowser() && !png.empty()) {
    fw::OfferDownload(source.file_name, png);
    SetStatusText(Format("Picture of the %s window saved as %s in the browser's downloads",
                         source.title.c_str(), source.file_name.c_str()));
    return;
  }
  const std::optional<std::string> path =
      fw::GetSaveFileName({"Save Picture", source.file_name, "PNG pictures (*.png)", "png"});
  if (!path) return;
  const std::string error =
      png.empty() ? std::string("the picture could not be encoded") : ReplaceFile(*path, png);
  if (!error.empty()) return ReportWriteError("picture", *path, error);
  SetStatusText(
      Format("Picture of the %s window saved in %s", source.title.c_str(), path->c_str()));
}

void CMainFrame::CopyPicture() {
  const PictureSource source = PictureWindow();
  if (source.window == nullptr) return;
  fw::CopyToClipboard(source.window->Capture());
  SetStatusText(Format("Picture of the %s window copied", source.title.c_str()));
}

}  // namespace orvane
