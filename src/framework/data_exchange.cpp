// Dialog data exchange: text members bound to control ids, copied in either direction.
#include "framework/dialog.h"
#include "framework/window_glue.h"

namespace orvane::fw {

void Dialog::BindText(int id, std::string* member) {
  if (member == nullptr) return;
  for (auto& [bound_id, bound_member] : impl_->bindings) {
    if (bound_id == id) {
      bound_member = member;
      return;
    }
  }
  impl_->bindings.emplace_back(id, member);
}

void Dialog::UpdateData(DataExchange direction) {
  // A change handler run by a write may bind or write again; walk by index so that it can.
  for (std::size_t i = 0; i < impl_->bindings.size(); ++i) {
    const auto [id, member] = impl_->bindings[i];
    if (!HasControl(id)) continue;  // a binding to no control leaves its member alone
    switch (direction) {
      case DataExchange::kFromFields:
        *member = GetControlText(id);
        break;
      case DataExchange::kToFields:
        SetControlText(id, *member);
        break;
      case DataExchange::kMirrorToFields: {
        const bool quiet = impl_->edit_changes_quiet;
        impl_->edit_changes_quiet = true;
        SetControlText(id, *member);
        impl_->edit_changes_quiet = quiet;
        break;
      }
    }
  }
}

}  // namespace orvane::fw
