/*
 * Sets up the About box by handing its template's id and the window area to the dialog base class.
 */
#include "app/about_dlg.h"

#include "resources/command_ids.h"

namespace orvane {

CAboutDlg::CAboutDlg(fw::WindowArea& area) : fw::Dialog(res::kDialogAbout, area) {}

}  // namespace orvane
