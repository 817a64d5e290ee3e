// Menus from templates: filling a toolkit menu and the popup menu a dialog opens.
#include <QAction>
#include <QMenu>
#include <algorithm>
#include <optional>

#include "framework/dialog.h"
#include "framework/window_glue.h"
#include "framework/window_interceptor.h"
#include "resources/resource_types.h"

namespace orvane::fw {

void FillMenu(QMenu& menu, std::span<const res::MenuItemTemplate> items, std::size_t& i,
              const std::function<void(QAction*, const res::MenuItemTemplate&)>& on_command) {
  using Kind = res::MenuItemTemplate::Kind;
  while (i < items.size()) {
    const res::MenuItemTemplate& item = items[i++];
    switch (item.kind) {
      case Kind::kSubmenuEnd:
        return;
      case Kind::kSeparator:
        menu.addSeparator();
        break;
      case Kind::kSubmenuBegin: {
        QMenu* sub = menu.addMenu(ToQString(item.text));
        FillMenu(*sub, items, i, on_command);
        break;
      }
      case Kind::kCommand: {
        QAction* action = menu.addAction(ToQString(item.text));
        action->setData(item.id);
        on_command(action, item);
        break;
      }
    }
  }
}

void Dialog::TrackPopupMenu(const res::MenuTemplate& menu, Point screen) {
  const auto& items = menu.items;
  std::size_t i = 0;
  while (i < items.size() && items[i].kind != res::MenuItemTemplate::Kind::kSubmenuBegin) ++i;
  if (i == items.size()) return;
  ++i;
  QMenu popup(impl_->client);
  std::vector<int> ids;
  int chosen = 0;
  // A screen reader chooses an item by triggering it, which leaves the menu open and is no choice
  // to the menu itself: every trigger is taken as the choice and closes the menu.
  FillMenu(popup, items, i,
           [&ids, &chosen, &popup](QAction* action, const res::MenuItemTemplate& item) {
             ids.push_back(item.id);
             const int id = item.id;
             QObject::connect(action, &QAction::triggered, &popup, [&chosen, &popup, id] {
               chosen = id;
               popup.close();
             });
           });
  std::optional<int> answer;
  if (WindowInterceptor* interceptor = CurrentWindowInterceptor()) {
    answer = interceptor->InterceptPopupMenu(screen, ids);
  }
  if (answer) {
    if (std::find(ids.begin(), ids.end(), *answer) != ids.end()) chosen = *answer;
  } else if (const QAction* action = popup.exec(ToToolkit(screen))) {
    chosen = action->data().toInt();
  }
  // The command runs after the menu has closed, once per choice.
  if (chosen != 0) OnCommand(chosen);
}

}  // namespace orvane::fw
