#include "population/settings_dlg.h"

#include "resources/command_ids.h"
#include "resources/control_ids.h"

namespace orvane {

CSettingsDlg::CSettingsDlg(const WindowContext& context, fw::WindowArea& area)
    : fw::Dialog(res::kDialogSettings, area), ctx_(context) {
  BindText(res::settings::kMeanEdit, &mean_text);
  BindText(res::settings::kSdEdit, &sd_text);
  Create(fw::Visibility::kHidden);
}

void CSettingsDlg::ClearFields() {
  mean_text.clear();
  sd_text.clear();
  UpdateData(fw::DataExchange::kToFields);
}

void CSettingsDlg::OnLButtonDown(Point, fw::KeyState) {}
void CSettingsDlg::OnCommand(int) {}
void CSettingsDlg::Set() {}
void CSettingsDlg::Default() {}
void CSettingsDlg::Cancel() {}
void CSettingsDlg::RedrawAll() {}

}  // namespace orvane
