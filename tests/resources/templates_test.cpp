// The resource tables: every dialog and menu can be found, its controls fit inside it and do not
// share ids, and the menus are well bracketed with the command ids the main frame handles.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_types.h"

namespace orvane::res {
namespace {

// A dialog left out of this list escapes the id and bounds checks below.
constexpr int kDialogIds[] = {kDialogAbout,        kDialogBinomial, kDialogPopulation,
                              kDialogDistribution, kDialogSamples,  kDialogIntervals,
                              kDialogSettings,     kDialogSeed};

TEST(AppResources, EveryDialogHasUniqueIdsAndControlsInsideIt) {
  for (int id : kDialogIds) {
    const DialogTemplate* dialog = FindDialogTemplate(id);
    ASSERT_NE(dialog, nullptr) << id;
    EXPECT_EQ(dialog->id, id);
    std::set<int> seen;
    for (const ControlTemplate& control : dialog->controls) {
      // The id -1 may occur on several controls of one dialog, so it stays out of the uniqueness
      // check.
      if (control.id != -1) {
        EXPECT_TRUE(seen.insert(control.id).second) << id << ": " << control.id;
      }
      EXPECT_GE(control.x, 0) << id << ": " << control.caption;
      EXPECT_GE(control.y, 0) << id << ": " << control.caption;
      // A control may end flush with the dialog's edge: in a dialog 150 wide, one at x 100 may be
      // 50 wide but not 51.
      EXPECT_LE(control.x + control.width, dialog->width) << id << ": " << control.id;
      EXPECT_LE(control.y + control.height, dialog->height) << id << ": " << control.id;
    }
  }
  // An unknown id must give null, or the null check in the loop could not tell that a dialog is
  // missing.
  EXPECT_EQ(FindDialogTemplate(4711), nullptr);
}

// The windows lay out their drawing in these spaces; a wrong one shifts every control.
TEST(AppResources, DialogSizesAndDesignSpaces) {
  struct Case {
    int id;
    int width, height, design_width, design_height;
    std::string_view caption;
  };
  // The design space cannot be worked out from the template size. Population's 150 x 216 doubles
  // to 300 x 432, but Binomial's height of 215 also goes with 432, and the width of 291 for
  // Confidence Intervals goes with 509.
  const Case cases[] = {
      {kDialogAbout, 235, 55, 0, 0, "About Orvane"},
      {kDialogPopulation, 150, 216, 300, 432, "Population"},
      {kDialogBinomial, 150, 215, 300, 432, "Population - Binomial"},
      {kDialogSettings, 140, 68, 0, 0, "Dialog"},
      {kDialogDistribution, 312, 223, 624, 446, "Orvane"},
      {kDialogSamples, 160, 201, 320, 402, "Samples"},
      {kDialogIntervals, 291, 270, 509, 540, "Confidence Intervals"},
      {kDialogSeed, 220, 64, 0, 0, "Seed"},
  };
  for (const Case& c : cases) {
    const DialogTemplate& dialog = *FindDialogTemplate(c.id);
    EXPECT_EQ(dialog.caption, c.caption);
    EXPECT_EQ(dialog.width, c.width) << c.id;
    EXPECT_EQ(dialog.height, c.height) << c.id;
    EXPECT_EQ(dialog.design_width, c.design_width) << c.id;
    EXPECT_EQ(dialog.design_height, c.design_height) << c.id;
    // Modality has no column in the table: of these eight dialogs, About and Seed must be modal
    // and the others must not.
    EXPECT_EQ(dialog.modal, c.id == kDialogAbout || c.id == kDialogSeed);
  }
  EXPECT_EQ(FindDialogTemplate(kDialogPopulation)->x, 1);
  EXPECT_EQ(FindDialogTemplate(kDialogPopulation)->y, 1);
}

// Each speed group must begin a radio group of its own, or the framework would join it to the
// controls before it.
TEST(AppResources, RadioGroupsStartWhereTheyShould) {
  struct Case {
    int dialog, first_radio, radios;
  };
  // The count includes the first button. Confidence Intervals has two rows because its sort
  // buttons form a second group beside the speed buttons.
  const Case cases[] = {{kDialogDistribution, dist::kSpeedS, 5},
                        {kDialogSamples, samples::kSpeedS, 5},
                        {kDialogIntervals, intervals::kSpeedS, 5},
                        {kDialogIntervals, intervals::kSortOn, 2}};
  for (const Case& c : cases) {
    const auto controls = FindDialogTemplate(c.dialog)->controls;
    size_t i = 0;
    while (i < controls.size() && controls[i].id != c.first_radio) ++i;
    // Keeps controls[i + k] in range and also catches a first button that is not found: i then
    // equals the size, and adding the count goes past it.
    ASSERT_LE(i + c.radios, controls.size()) << c.first_radio;
    EXPECT_TRUE(controls[i].style & kGroupStart) << c.first_radio;
    for (int k = 1; k < c.radios; ++k) {
      const ControlTemplate& next = controls[i + k];
      EXPECT_TRUE(next.kind == ControlKind::kRadioButton ||
                  next.kind == ControlKind::kPushLikeRadio)
          << next.id;
      // A group start on a later button would cut the run in two, and the parts would no longer
      // exclude each other.
      EXPECT_FALSE(next.style & kGroupStart) << next.id;
    }
  }
}

// The letter after '&' opens an item from the keyboard: two items of one menu with the same letter
// leave the second a key press further away. The program's first menus had three such pairs,
// kept as they were; no item added since may make another.
TEST(AppResources, NoTwoItemsOfAMenuShareTheirKeyboardLetter) {
  // In each pair the later item of the menu comes first and the earlier one second, the order in
  // which the lookup below builds its key. The texts must match in full, shortcut included, so
  // renaming either item ends its exemption.
  const std::set<std::pair<std::string_view, std::string_view>> kept = {
      {"Population &Settings", "&Samples\tCtrl+2"},
      {"&Close Window\tCtrl+W", "&Confidence Intervals\tCtrl+4"},
      {"&One Slider", "&Observed Values"},
  };
  const MenuTemplate* main_menu = FindMenuTemplate(kMenuMain);
  ASSERT_NE(main_menu, nullptr);
  // A stack with one map for each menu now open, from a letter to the first item that uses it. The
  // map it starts with is for the menu bar itself.
  std::vector<std::map<char, std::string_view>> open_menus(1);
  for (const MenuItemTemplate& item : main_menu->items) {
    if (item.kind == MenuItemTemplate::Kind::kSubmenuEnd) {
      open_menus.pop_back();
      continue;
    }
    // An '&' at the very end has no letter after it and is passed over, which also keeps the index
    // below within the text.
    if (const std::size_t amp = item.text.find('&');
        amp != std::string_view::npos && amp + 1 < item.text.size()) {
      const char letter = static_cast<char>(std::tolower(item.text[amp + 1]));
      // emplace leaves an existing entry alone, so on a clash the iterator points to the earlier
      // item. A third item with the same letter is therefore compared with the first one, not the
      // second.
      const auto [at, added] = open_menus.back().emplace(letter, item.text);
      EXPECT_TRUE(added || kept.count({item.text, at->second}))
          << "\"" << item.text << "\" and \"" << at->second << "\"";
    }
    // The new map is pushed only after the title's own letter was entered, so the title competes
    // with its neighbours in the parent menu and not with the items inside it.
    if (item.kind == MenuItemTemplate::Kind::kSubmenuBegin) open_menus.emplace_back();
  }
}

TEST(AppResources, MenusAreBracketedAndCarryEveryCommand) {
  const MenuTemplate* main_menu = FindMenuTemplate(kMenuMain);
  ASSERT_NE(main_menu, nullptr);
  int depth = 0;
  std::set<int> commands;
  std::vector<std::string_view> titles;
  for (const MenuItemTemplate& item : main_menu->items) {
    switch (item.kind) {
      case MenuItemTemplate::Kind::kSubmenuBegin:
        // Read before the depth goes up, so only menus that stand directly on the bar give a
        // title.
        if (depth == 0) titles.push_back(item.text);
        ++depth;
        break;
      case MenuItemTemplate::Kind::kSubmenuEnd:
        --depth;
        // Checked at each end marker because the final depth alone would miss an end that comes
        // before its begin: -1 followed by +1 also adds up to 0.
        ASSERT_GE(depth, 0);
        break;
      case MenuItemTemplate::Kind::kCommand:
        EXPECT_TRUE(commands.insert(item.id).second) << item.id;
        break;
      case MenuItemTemplate::Kind::kSeparator:
        break;
    }
  }
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(titles, (std::vector<std::string_view>{"&File", "&Edit", "&Window", "&Measurement",
                                                   "&Draw", "Options", "&Help"}));
  // The loop takes in each number between the two ids, so a command id added inside the range
  // needs a menu item too. The same holds for the two range loops further down.
  for (int id = kCmdWindowPopulation; id <= kCmdMeasureContinuous; ++id) {
    EXPECT_EQ(commands.count(id), 1u) << id;
  }
  for (int id = kCmdWindowSamples; id <= kCmdOptionsPossibleMu; ++id) {
    EXPECT_EQ(commands.count(id), 1u) << id;
  }
  for (int id : {kCmdFileExportSamples, kCmdFileSavePicture, kCmdEditCopy, kCmdOptionsSeed,
                 kCmdDrawSamples, kCmdDrawAddMore, kCmdFileOpenData, kCmdEditPasteData,
                 kCmdEditSwapSuccess, kCmdFileOpen, kCmdFileSave, kCmdFileSaveAs}) {
    EXPECT_EQ(commands.count(id), 1u) << id;
  }
  for (int id = kCmdStatisticMean; id <= kCmdIntervalClopperPearson; ++id) {
    EXPECT_EQ(commands.count(id), 1u) << id;
  }
  for (int id : {kCmdWindowArrange, kCmdWindowFullScreen, kCmdOptionsArrangeAtStartup,
                 kCmdHelpGettingStarted}) {
    EXPECT_EQ(commands.count(id), 1u) << id;
  }
  for (int i = 0; i < kRecentSessionItems; ++i) {
    EXPECT_EQ(commands.count(kCmdFileRecent1 + i), 1u) << i;
  }
  // A new command id in the main menu changes this total even if no check above names it, so the
  // number must be raised along with the menu.
  EXPECT_EQ(commands.size(), 51u);

  const MenuTemplate* popup = FindMenuTemplate(kMenuShapePopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->items.front().kind, MenuItemTemplate::Kind::kSubmenuBegin);
  EXPECT_EQ(popup->items.front().text, "PopUp");
  // Clear is expected next to last in the popup's list, so an entry added after it breaks this
  // check.
  EXPECT_EQ(popup->items[popup->items.size() - 2].id, kCmdShapeClear);
  EXPECT_EQ(FindMenuTemplate(1), nullptr);
}

}  // namespace
}  // namespace orvane::res
