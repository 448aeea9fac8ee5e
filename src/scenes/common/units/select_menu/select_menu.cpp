/*
 * Builds the menu: it makes a root group, attaches the screen to it, gives the screen its jobs and
 * opens it. Removing the root closes the menu, through the returned action or through
 * `boxEndFunc`, which knows only the root built last.
 */
#include "scenes/common/units/select_menu/select_menu.hpp"

#include "platform/runtime.hpp"
#include "scenes/common/units/select_menu/bag_job.hpp"
#include "scenes/common/units/select_menu/delivery_job.hpp"
#include "scenes/common/units/select_menu/skill_job.hpp"
#include "scenes/common/units/select_menu/slot_job.hpp"

namespace torva {
namespace {

struct LastSelectMenu {
    Group root;
};

void addJobs(select_menu::MenuScreen& menu) {
    using namespace select_menu;
    const SelectList type = menu.type();
    if (menu.options().delivery) {
        menu.addJob<DeliveryJob>();
    } else if (type == SelectList::Skill) {
        menu.addJob<SkillJob>();
    } else {
        menu.addJob<SlotJob>();
        SaleJob& sale = menu.addJob<SaleJob>();
        // Covers dishes, items, gems and the bag. The sale job has to be added first, since this
        // one is handed a reference to it.
        if (type >= SelectList::Dinner && type <= SelectList::Bag) menu.addJob<BagJob>(sale);
    }
}

} // namespace

Action makeSelectMenu(Group parent, SelectList type, SelectMenuOptions options) {
    const Group root = newGroup(parent).at(parent.contentToLocal({})).named("selectMenu");
    perRun<LastSelectMenu>().root = root;
    auto& menu = root.attach<select_menu::MenuScreen>(root, std::max(type, SelectList::Chara), std::move(options));
    // Must precede `open`, which asks the jobs for the first list.
    addJobs(menu);
    menu.open();
    return [root] { root.remove(); };
}

void boxEndFunc() {
    perRun<LastSelectMenu>().root.remove();
}

} // namespace torva
