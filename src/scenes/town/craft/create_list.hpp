#pragma once

#include "core/reply.hpp"
#include "scenes/town/craft/work_list.hpp"

namespace torva::town {

/// Create mode: the recipes by category.
class CreateList : public WorkList {
public:
    /// From the reply that lists the recipes.
    void open(const Record& recipes);
    void setCraftCount(int count) { craftCount_ = count; }

private:
    void addTabs();
    void showClasses();
    void showRecipes(Record result = {});
    void showDetail(Group pane, const Record& record) override;
    void create(const Record& recipe);
    void showProducts(const Reply& reply);
    [[nodiscard]] bool showsItems() const;

    Record recipes_;
    int category_ = 0;
    int craftCount_ = 1;
    Group classes_;
};

} // namespace torva::town
