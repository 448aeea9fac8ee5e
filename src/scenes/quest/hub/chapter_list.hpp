#pragma once

#include "scenes/quest/hub/visit.hpp"
#include "toolkit/dialog.hpp"

namespace torva::quest {

/// The main button's press: the window of the chapters and of the characters' stories.
void openChapterList(QuestVisit& visit);

/// The tall window in which chapters, characters and floors are chosen, and the group that takes its rows.
[[nodiscard]] CheckWindow openListWindow();
[[nodiscard]] Group newListWindowRows(CheckWindow window);
inline constexpr Size listWindowView{300, 270};

/// Fills the window with a row for each character of the list, in place of the rows that it had.
void showCharaChooser(CheckWindow window, const Record& stageList, std::function<void(int charaNo)> onChoice);

} // namespace torva::quest
