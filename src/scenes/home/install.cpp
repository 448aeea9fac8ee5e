#include "scenes/home/install.hpp"

#include "core/system_upcalls.hpp"
#include "scenes/common/global_menu/global_menu.hpp"

namespace torva::home {

void install() {
    upcalls<HeadBarUpcalls>().remove = [] { makeGlobalMenu(MenuMode::Del); };
}

} // namespace torva::home
