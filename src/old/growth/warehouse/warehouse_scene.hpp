#pragma once

#include "core/scene.hpp"
#include "old/growth/rules/warehouse.hpp"
#include "toolkit/button.hpp"
#include "toolkit/scroll_view.hpp"

#include <map>
#include <optional>

namespace torva::old::growth {

/// The earlier warehouse, "倉庫": what the player holds in four tabs of icons that can be sorted and filtered; a
/// press opens the item's actions.
class WarehouseScene : public Scene {
public:
    void init(const Record& post) override;
    void play() override;
    void touch(const TouchEvent& event) override;
    void final() override;

private:
    void loadMasters();
    void initView();
    void buildTabs();
    void selectTab(Tab tab);
    void buildSortBar();
    void openSortWindow();
    void updateList(std::optional<std::vector<Record>> list = std::nullopt);
    /// Builds the cells of the rows in sight of a list scrolled that far, and a row either side, and drops the rest.
    void followScroll(double scrolled);
    Group drawCell(Group content, const Record& entry, int index);
    void pressCell(const Record& entry);
    void openHelp();
    void tutorialSteps();
    void redraw();

    int phase_ = 0;
    Tab tab_ = Tab::Equip;
    std::string oldView_;
    Group game_, bg_, main_, list_, buttons_, popups_, pointers1_;
    std::map<Tab, Button> tabButtons_;
    Text sortLabel_, filterText_;
    Record sortChoice_;
    /// The list that the sort window gave, which a redraw draws again as it stands.
    std::optional<std::vector<Record>> sortedList_;
    /// The entries that the list shows, in order, and the cells built of them by their place.
    std::vector<Record> shown_;
    std::map<int, Group> cells_;
    Group cellLayer_;
    ScrollView listView_;
    double rowPitch_ = 60;
    double viewHeight_ = 0;
};

} // namespace torva::old::growth
