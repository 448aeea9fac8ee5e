#pragma once

#include "platform/node.hpp"

#include <string>
#include <vector>

namespace torva::old::home {

/// An entry of the earlier title's options: its label and its case word.
struct TitleOption {
    std::string label;
    std::string word;
};

/// The entries offered now, by the app-master record, the account number and the build.
[[nodiscard]] std::vector<TitleOption> titleOptions();
/// 100 and 60 more for every second entry after the first.
[[nodiscard]] double titleOptionsHeight(std::size_t entries);

/// The option button at the bottom-left corner, which opens the options window.
void addTitleOptionButton(Group parent);

/// Removes the downloaded skeletons that the newer format holds too: the names of "image/document/spine" that are
/// also folders of "image/document/dragonbone": the frames of each motion, the motions' folders and then the model's.
void tidyAnimationData();

} // namespace torva::old::home
