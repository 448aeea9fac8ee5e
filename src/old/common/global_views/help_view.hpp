#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

#include <optional>
#include <string>
#include <vector>

/// The earlier help popup: a topic's title and body from "rulehelp.php", the body one text or paragraphs with small
/// pictures among the words ("<img:ui/general/icon_gem.png>").
namespace torva::old {

/// Where a picture of a paragraph stands, from the popup's centre, and the paragraph's text with the markers
/// turned into blanks. At most 11 pictures a paragraph; later markers stay in the text.
struct InlinePicture {
    std::string path; ///< Under "image/"; empty for a path that leaves that folder, which shows no picture.
    double x = 0;     ///< Of its centre, before half its width is taken off and before the line estimate.
};
struct LaidParagraph {
    std::string text;
    std::vector<InlinePicture> pictures;
};
[[nodiscard]] LaidParagraph layParagraph(std::string_view paragraph, double fontSize, double popupWidth);

struct PictureLine {
    double x = 0;  ///< Of the picture's centre.
    int lines = 0; ///< Lines down from the paragraph's top, as the estimate counts them.
};
/// Where a picture whose centre the marker puts at `x` (half its width already taken off) stands: while that lies
/// past half the wrap width, a line down and back by the wrap width less a font size, eleven lines at most.
[[nodiscard]] PictureLine pictureLine(double x, double fontSize, double wrap);

/// Opens the topic's help; a refused reply shows nothing. An open help view is removed first.
void makeHelpView(std::string_view topic);

} // namespace torva::old
