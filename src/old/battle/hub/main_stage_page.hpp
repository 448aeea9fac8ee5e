/*
 * Declares the page object that the hub scene attaches to its main group and builds at once with
 * build(). The scene is held by reference, and the built pages are kept in one list. The methods
 * for rounds are given a page's index, those for chests the page itself, so both work on the same
 * entries.
 */
#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

#include <optional>
#include <vector>

namespace torva::old::battle {

class StageHubScene;

/// The main stages: a page a chapter, side by side, each with its grid of rounds, its stars and its three chests.
class MainStagePage {
public:
    explicit MainStagePage(StageHubScene& hub) : hub_(hub) {}
    void build();

private:
    struct Page {
        Record chapter;
        Group group;
        Group cursor;
        std::optional<double> cursorOn;
    };

    void buildPage(std::size_t index);
    void addHeader(const Page& page) const;
    void addCursor(Page& page) const;
    void addRound(std::size_t pageIndex, const Record& round, int position);
    void pressRound(std::size_t pageIndex, const Record& round, Node frame);
    void openDetail(const Record& round);
    void startBattle(const Record& round);
    void addStarTotal(const Page& page) const;
    void addChest(Page& page, int n);
    void tapChest(Page& page, int n, Group chest);
    void claimChest(Page& page, int n, Group chest, const std::string& lines);
    void addArrows(std::size_t index);
    void showPage(std::size_t index, double time);
    void letDrag();

    StageHubScene& hub_;
    Group strip_;
    // Methods take references to its elements, so growing the list while such a reference is in
    // use would leave it dangling.
    std::vector<Page> pages_;
    int chapterCount_ = 0;
    std::size_t shownPage_ = 0;
    double dragFrom_ = 0;
    std::vector<std::pair<int, int>> claiming_;
};

} // namespace torva::old::battle
