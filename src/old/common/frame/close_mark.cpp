/*
 * Ties one image to both the press handling and the back key, so closing has a single action.
 */
#include "old/common/frame/close_mark.hpp"

#include "toolkit/back_button.hpp"
#include "toolkit/press.hpp"

namespace torva::old {

Image makeCloseMark(Group parent, Action onClose) {
    const Image mark = setImage(parent, "image/ui/button/system/batu.png");
    Push(mark, std::move(onClose));
    markBackWay(mark);
    return mark;
}

} // namespace torva::old
