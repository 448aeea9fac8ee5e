/*
 * Drives the squad and remodel scenes by pressing named nodes, then compares the requests sent,
 * the server's account and the client's USER_DATA. The layout tests read the bounds of drawn
 * images, texts and nodes instead. Several tests ask the server directly for the state they need
 * and then reload, so that the client holds it before the scene opens. A refusal, a fault or a
 * late answer is arranged before the press that sends the request it is meant for.
 */
#include "core/scene_manager.hpp"
#include "core/vocabulary.hpp"
#include "old/common/sort_window.hpp"
#include "old/growth/rules/squads.hpp"
#include "old/growth/rules/units.hpp"
#include "platform/display.hpp"
#include "platform/effect.hpp"
#include "platform/inspection.hpp"
#include "tests/old/common/earlier_game.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace torva::old::growth {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The squad screen and the remodel scene played through against the local server.
class SquadScenes : public EarlierGame {
protected:
    // The squad as the server keeps it, to set against the client's copy in USER_DATA()["team"].
    // Its lists count slots from 1 as the client's do.
    Record serverSquad(int team) { return game.server().account(aid())["features"]["squads"]["teams"][team]; }
    // The unit's remodel state on the server, read as boards(pid)[board][cell]; a remodelled cell
    // holds 1.
    Record boards(int pid) { return game.server().account(aid())["features"]["enhance"][pid]["boards"]; }
    /// The first unit's limit-break page, past both first-visit helps, with the status broken on its first remodel
    /// chosen.
    void openLimitBreakPage() {
        // A failed ASSERT here returns from this helper alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well. The cell is remodelled on the server first,
        // because the node chosen at the end breaks the status which that remodel raised.
        ASSERT_EQ(game.server().ask(aid(), "reqcode@4009&pid@1&boardNo@1&cellNo@1")["code"], Record(0));
        game.open("old.mode_enhance", Record::map({{"charaData", USER_DATA()["partners"][1]}}));
        game.tap(Point{160, 240}); // the remodel page's first-visit help
        game.settle();
        game.pressName("breakTab");
        game.tap(Point{160, 240}); // the limit-break page's
        game.settle();
        game.pressName("node2");
    }
};

TEST_F(SquadScenes, APlacedUnitIsSavedWithItsOwnNumberAndARefusedSaveChangesNothing) {
    game.open("old.mode_team");
    ASSERT_EQ(game.scene(), "old.mode_team");
    const Record partners = USER_DATA()["partners"];
    // A filled slot 4 makes this 0, so the assertion below stops the test before the request,
    // which names the exact squad, is compared. No slot is pressed first: the unit goes to the
    // first empty one, 4.
    const int free = serverSquad(1)["team_pid"][4].integer(-1) > 0 ? 0 : 4;
    ASSERT_EQ(free, 4) << "the first squad starts with three units";
    // The back row takes the units of the back kinds: the veteran's 7th and 8th.
    game.pressName("unit7");
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4450&tid@1&team_pid@1,2,3,7,-1,-1")));
    EXPECT_EQ(serverSquad(1)["team_pid"][4].integer(), 7);
    // The client files the unit's "no" in team_no beside its id in team_pid. The two differ for a
    // unit, and the names and details on the board are looked up by the number.
    EXPECT_EQ(USER_DATA()["team"][1]["team_no"][4].integer(), partners[7]["no"].integer());

    // The refusal stays in force for this request code. The server must not store unit 8, and the
    // client must not keep it in its own record either, or the two would differ until the next
    // login.
    game.refuse(4450, "編成できません");
    game.pressName("slot5");
    game.pressName("unit8");
    EXPECT_TRUE(game.shows("編成できません"));
    EXPECT_EQ(serverSquad(1)["team_pid"][5].integer(), -1);
    EXPECT_EQ(USER_DATA()["team"][1]["team_pid"][5].integer(), -1) << "the record went back with the board";

    game.restart();
    game.open("old.mode_team");
    EXPECT_EQ(USER_DATA()["team"][1]["team_pid"][4].integer(), 7) << "the same after a restart";
    // Squad 10 must be found under key 10, not under its position in the list the login sends.
    EXPECT_EQ(USER_DATA()["team"][10]["team_id"].integer(), 10) << "the login files the squads by their numbers";
}

// After a placement nothing is kept, so the cursor goes to the first empty slot: 4, once slot 6 is
// filled. After a removal slot 6 is kept, and as the cursor takes the later of the two, 6 wins
// over the empty slot 5.
TEST_F(SquadScenes, APlacementInAnEmptySlotMovesOnWhileARemovalKeepsItsSlot) {
    game.open("old.mode_team");
    game.pressName("slot6");
    game.pressName("unit7"); // into slot 6, though slots 4 and 5 are empty before it
    game.pressName("unit8"); // the cursor has gone on to the first empty slot
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4450&tid@1&team_pid@1,2,3,8,-1,7")));
    game.pressName("slot6");
    game.pressName("remove");
    game.pressName("unit7"); // back into the slot just emptied, though slot 5 is empty before it
    EXPECT_EQ(serverSquad(1)["team_pid"].json(), "[1,2,3,8,-1,7]");
}

TEST_F(SquadScenes, ASlotsDetailsNameItsTypeAndASecondPressOnAnEmptySlotHidesThePicker) {
    game.open("old.mode_team");
    game.pressName("slot1");
    // The role is found by the squad's team_no, not by the unit's id in team_pid.
    const Record role = _getMaster("roles", USER_DATA()["team"][1]["team_no"][1]);
    // Stops here when the type is unknown, because the next line dereferences the result.
    ASSERT_TRUE(getCharaType(role["type"].integer()));
    EXPECT_TRUE(game.shows(getCharaType(role["type"].integer())->shortName));
    EXPECT_TRUE(game.findImage("image/font/l_L.png").alive()) << "the level in the digit font";
    // Slot 5 is in the back row, so unit 7 is among those offered. This first press moves the
    // choice from slot 1 and shows the picker; the second press on the same empty slot hides it
    // and the third brings it back.
    game.pressName("slot5");
    ASSERT_TRUE(game.findName("unit7").alive());
    game.pressName("slot5");
    EXPECT_FALSE(game.findName("unit7").alive()) << "hidden: the picker is emptied";
    game.pressName("slot5");
    EXPECT_TRUE(game.findName("unit7").alive());
}

TEST_F(SquadScenes, APickerSortedByTheTimeObtainedShowsEachUnitsDate) {
    // The choice is saved before the scene opens, so that the picker is already sorted by it when
    // first drawn.
    saveSortChoice(
        ListKind::Partner,
        Record::map(
            {{"sortKey", "ctime"}, {"sortKeyName", "入手順"}, {"sortChild", ""}, {"order", "DESC"}, {"is_filter", 0}}));
    game.open("old.mode_team");
    // Unit 7 is in the picker without any press: the first squad's slot 4 is the first empty one,
    // and that is a back slot.
    const Record unit = USER_DATA()["partners"][7];
    ASSERT_TRUE(unit["ctime"].isSet());
    EXPECT_TRUE(game.shows(creationDate(unit["ctime"].number())));
}

TEST_F(SquadScenes, TheBoardsNamesClearEveryBadge) {
    game.open("old.mode_team");
    game.pressName("unit7");
    game.settle();
    // Gathers the badges by parts of their file names. Each placed unit has two, so the four units
    // on the board account for the 8 asked for below.
    std::vector<inspection::Visible> badges;
    for (const inspection::Visible& image : inspection::images())
        if (image.content.find("_icon.png") != std::string::npos ||
            image.content.find("power_count") != std::string::npos)
            badges.push_back(image);
    ASSERT_GE(badges.size(), 8U);
    int names = 0;
    for (const Record& unit : USER_DATA()["team"][1]["team_no"].values()) {
        // Empty slots hold -1 and have no name to look up.
        if (unit.integer() <= 0) continue;
        const Node name = game.findText(_getMaster("role_resources", unit)["name"].text());
        ASSERT_TRUE(name.alive()) << unit.text();
        ++names;
        for (const inspection::Visible& badge : badges)
            EXPECT_FALSE(name.contentBounds().overlaps(badge.bounds)) << unit.text() << " touches " << badge.content;
    }
    // The squad's three units and the one just placed. The count keeps the test from passing on a
    // loop that skipped the slots.
    EXPECT_EQ(names, 4);
}

/// The slots stand where their places are: two diagonals from 113 right of and 65 above the screen's middle, 60 left
/// and 34 down a row, the back row 113 left of the front. The title, the totals, the paging arrows and the panel of
/// totals or details make room for the full squad's figures, names and badges, none of them over another.
TEST_F(SquadScenes, TheSlotsStandAtTheirPlacesAndTheTotalsClearTheFullSquad) {
    // A range of two squads gives the screen something to page through, and the kind of entry is
    // neither union nor event.
    game.open("old.mode_team", Record::map({{"case", "daily"}, {"team_id", 1}, {"team_num", 2}}));
    for (const auto& [slot, unit] : {std::pair{4, 9}, {5, 8}, {6, 7}}) {
        game.pressName("slot" + std::to_string(slot));
        game.pressName("unit" + std::to_string(unit));
    }
    ASSERT_EQ(USER_DATA()["team"][1]["team_pid"][6].integer(), 7);
    const Point middle = screen::middle();
    for (int slot = 1; slot <= 6; ++slot) {
        // Slots 1 to 3 are the front column and 4 to 6 the back one, each counted from the top.
        // Slot 5 has row 1 and column 1, which puts it at 113 - 60 - 113 = -60 from the middle
        // across and -65 + 34 = -31 down.
        const int row = (slot - 1) % 3;
        const int column = slot <= 3 ? 0 : 1;
        const Point at = game.findName("slot" + std::to_string(slot)).contentBounds().center();
        EXPECT_NEAR(at.x, middle.x + 113 - 60 * row - 113 * column, 0.01) << "slot " << slot;
        EXPECT_NEAR(at.y, middle.y - 65 + 34 * row, 0.01) << "slot " << slot;
    }
    // The slots' names, before a unit's details show the same names in the panel.
    std::vector<Bounds> names;
    // No slot needs skipping here, since the three placements above filled the squad.
    for (const Record& unit : USER_DATA()["team"][1]["team_no"].values())
        names.push_back(game.findText(_getMaster("role_resources", unit)["name"].text()).contentBounds());
    // The first pass takes the screen with the totals in the panel; the second presses slot 1,
    // which puts that unit's details in their place. Images are gathered anew in each pass.
    for (const bool details : {false, true}) {
        if (details) game.pressName("slot1");
        std::vector<Bounds> board; // the figures, the slots' names and badges
        std::vector<std::pair<std::string, Bounds>> ours;
        const Group panel(game.findName(details ? "detail" : "totals").id());
        ASSERT_TRUE(panel.alive() && panel.visible());
        for (const inspection::Visible& image : inspection::images()) {
            const std::string& path = image.content;
            // The figures are known by "dragonbone" in their path and the badges by their icon and
            // power count images. Both must lie wholly between the screen's left and right edges.
            if (path.find("dragonbone") != std::string::npos || path.find("_icon.png") != std::string::npos ||
                path.find("power_count") != std::string::npos) {
                board.push_back(image.bounds);
                EXPECT_GE(image.bounds.left, 0) << path;
                EXPECT_LE(image.bounds.right, screen::size().width) << path;
            }
            if (path.find("formation_head") != std::string::npos || path.find("formation_total") != std::string::npos ||
                path.find("formation_next") != std::string::npos ||
                path.find("formation_sortie") != std::string::npos || path.find("card_sort") != std::string::npos ||
                path == "image/ui/back.png")
                ours.emplace_back(path, image.bounds);
        }
        EXPECT_EQ(board.size(), 18U) << "six figures and their twelve badges";
        // The names join after the count, so that the 18 stands for images alone: 6 figures and 2
        // badges for each.
        board.insert(board.end(), names.begin(), names.end());
        ours.emplace_back("the panel", game.findName(details ? "detailBand" : "totalsBand").contentBounds());
        // Compares each of the screen's own pieces with everything on the board, since a title or
        // button may meet a figure from any slot.
        for (const auto& [what, bounds] : ours)
            for (const Bounds& shown : board)
                EXPECT_FALSE(bounds.overlaps(shown)) << what << (details ? " with details" : "")
                                                     << " meets the board at " << shown.left << "," << shown.top;
        const Bounds band = game.findName(details ? "detailBand" : "totalsBand").contentBounds();
        // The top left and bottom right corners are enough, as a rectangle with both inside the
        // band lies inside it whole. Hidden children are passed over because they draw nothing.
        for (const Node text : panel.children()) {
            if (!text.visible()) continue;
            EXPECT_TRUE(band.contains({text.contentBounds().left, text.contentBounds().top}) &&
                        band.contains({text.contentBounds().right, text.contentBounds().bottom}))
                << "the panel stands on its band";
        }
    }
}

TEST_F(SquadScenes, AFullSquadsFiguresStandUnderTheHeadAndBeneathEveryNameAndBadge) {
    game.open("old.mode_team");
    for (const auto& [slot, unit] : {std::pair{4, 9}, {5, 8}, {6, 7}}) {
        game.pressName("slot" + std::to_string(slot));
        game.pressName("unit" + std::to_string(unit));
    }
    ASSERT_EQ(USER_DATA()["team"][1]["team_pid"][6].integer(), 7);
    // Heights grow downward, so a figure is clear of the head when its top is at or below the
    // head's bottom edge.
    const Bounds head = game.findImage("image/ui/team/formation_head.png").contentBounds();
    std::vector<Bounds> figures;
    std::vector<std::string> after; // the badges met after a figure, back to front
    for (const inspection::Visible& image : inspection::images()) {
        if (image.content.find("dragonbone") != std::string::npos) {
            figures.push_back(image.bounds);
            EXPECT_GE(image.bounds.top, head.bottom) << "a figure reaches into the head";
            // Emptied at each figure, the list ends up holding just the badges drawn after the
            // last one. A badge drawn between two figures would be lost from it, and the count at
            // the end would fall below 12.
            after.clear();
        } else if (image.content.find("_icon.png") != std::string::npos ||
                   image.content.find("power_count") != std::string::npos) {
            EXPECT_GE(image.bounds.left, 0) << image.content;
            EXPECT_LE(image.bounds.right, screen::size().width) << image.content;
            after.push_back(image.content);
        }
    }
    EXPECT_EQ(figures.size(), 6U);
    EXPECT_EQ(after.size(), 12U) << "every badge stands over every figure";
}

TEST_F(SquadScenes, AUnionSortieRestsTheSquadAndLeavesForTheBattle) {
    game.open("old.mode_team", Record::map({{"case", "union"}, {"team_id", 10}, {"team_num", 2}}));
    EXPECT_TRUE(game.shows("編成1"));
    // An empty squad is stopped with a message and the scene stays, so the same screen can then be
    // filled and sent.
    game.pressName("sortie");
    EXPECT_TRUE(game.shows("1人以上編成しておく必要があります")) << "an empty squad";
    game.pressName("slot4");
    game.pressName("unit7");
    const int earlier = aid(); // the battle that follows may be a live scene, which takes the live account back
    game.pressName("sortie");
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4698&team_pid@-1,-1,-1,7,-1,-1")));
    // The server notes the rest under the unit's id, 7, not under its slot, 4.
    EXPECT_TRUE(game.server().account(earlier)["features"]["squads"]["rest"][7].isNumber());
    EXPECT_NE(game.scene(), "old.mode_team");
}

TEST_F(SquadScenes, EachHurtUnitOfAnEventSquadUnderWayIsHealedByItsOwnButton) {
    // Asks the server without passing through the client, whose data stays as it was until the
    // reload.
    const auto ask = [&](std::string_view request) { return game.server().ask(aid(), request); };
    ASSERT_TRUE(ask("reqcode@4450&tid@5&team_pid@1,2,-1,-1,-1,-1&team_leader_pos@1")["code"].is(0));
    // Reports a lost battle of squad 5. Each team_hp entry is a unit's id and the HP left to it,
    // so unit 1 has 25 and unit 2 has 30.
    ASSERT_TRUE(ask("reqcode@4312&resid@1&team_pid@5&win@0&damage@90&boss_hp@-1&team_hp@1:25,2:30")["code"].is(0));
    game.reload();
    game.open("old.mode_team", Record::map({{"case", "event"}, {"team_id", 5}, {"team_num", 3}, {"team_flag", false}}));
    const Node bar = game.findName("hpBar1");
    ASSERT_TRUE(bar.alive());
    const Record unit = USER_DATA()["partners"][1];
    EXPECT_EQ(bar.effect().kind, Effect::Kind::LinearWipe) << "revealed from the left, not squeezed";
    // The amount revealed is the HP left over the unit's full HP, with 25 as set above. The rule
    // for it is the one hpGaugeOf is tested on.
    EXPECT_NEAR(bar.effect().amount, 25 / unit["status"]["hp"].number(), 1e-9);
    EXPECT_EQ(bar.effect().vector, Point(1, 0));
    // The squad stands locked as it set out; the figures stand over the slots below them.
    for (const int slot : {1, 2}) {
        // The scene is opened again for each slot, so that the second heal does not rest on what
        // the first left on the screen.
        game.open("old.mode_team",
                  Record::map({{"case", "event"}, {"team_id", 5}, {"team_num", 3}, {"team_flag", false}}));
        (void)game.requests();
        game.pressName("heal" + std::to_string(slot));
        ASSERT_TRUE(game.shows("HPを回復しますか")) << "slot " << slot;
        game.press("はい");
        // The request names the squad and the slot, not the unit's id.
        EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4901&team_id@5&slot@" + std::to_string(slot))));
    }
}

TEST_F(SquadScenes, AnEventSquadsHealButtonsClearEveryNameAndGaugeAndItsGaugesStayOnTheScreen) {
    const auto ask = [&](std::string_view request) { return game.server().ask(aid(), request); };
    // Slots 4 to 6 hold units 9, 8 and 7 in that order, so the HP list below, which goes by id,
    // does not follow the slot numbers there.
    ASSERT_TRUE(ask("reqcode@4450&tid@5&team_pid@1,2,3,9,8,7&team_leader_pos@1")["code"].is(0));
    ASSERT_TRUE(
        ask("reqcode@4312&resid@1&team_pid@5&win@0&damage@90&boss_hp@-1&team_hp@1:25,2:30,3:0,9:10,8:40,7:50")["code"]
            .is(0));
    game.reload();
    game.open("old.mode_team", Record::map({{"case", "event"}, {"team_id", 5}, {"team_num", 3}, {"team_flag", false}}));
    // Names and gauges of all slots are gathered before any button is looked at, because a button
    // may cover a neighbour's name as well as its own.
    std::vector<std::pair<std::string, Bounds>> marks;
    for (int slot = 1; slot <= partyMax; ++slot) {
        const Record no = USER_DATA()["team"][5]["team_no"][slot];
        const Node name = game.findText(_getMaster("role_resources", no)["name"].text());
        const Node bar = game.findName("hpBar" + std::to_string(slot));
        ASSERT_TRUE(name.alive() && bar.alive()) << "slot " << slot;
        marks.emplace_back("the name of slot " + std::to_string(slot), name.contentBounds());
        marks.emplace_back("the gauge of slot " + std::to_string(slot), bar.contentBounds());
        EXPECT_GE(bar.contentBounds().left, 0) << "slot " << slot;
        EXPECT_LE(bar.contentBounds().right, screen::size().width) << "slot " << slot;
    }
    for (int slot = 1; slot <= partyMax; ++slot) {
        const Node heal = game.findName("heal" + std::to_string(slot));
        // Unit 3 stands at 0 HP and is counted too: a unit that is down has its heal button like
        // one that is merely hurt.
        ASSERT_TRUE(heal.alive()) << "every unit is hurt: slot " << slot;
        for (const auto& [mark, bounds] : marks)
            EXPECT_FALSE(heal.contentBounds().overlaps(bounds))
                << "the heal button of slot " << slot << " meets " << mark;
    }
}

TEST_F(SquadScenes, TheSortieButtonCoversNoSlotsNameGaugeOrRestCountdown) {
    const auto ask = [&](std::string_view request) { return game.server().ask(aid(), request); };
    ASSERT_TRUE(ask("reqcode@4450&tid@5&team_pid@1,2,3,7,8,-1&team_leader_pos@1")["code"].is(0));
    // The same units stand in event squad 5 and union squad 10 at once; the server accepts both.
    ASSERT_TRUE(ask("reqcode@4450&tid@10&team_pid@1,2,3,7,8,-1&team_leader_pos@1")["code"].is(0));
    ASSERT_TRUE(ask("reqcode@4312&resid@1&team_pid@5&win@0&damage@90&boss_hp@-1&team_hp@1:25,2:30,4:10")["code"].is(0));
    // The union squad must be saved before this request sends it out. It is the sortie that starts
    // the rests whose countdowns are looked for below.
    ASSERT_TRUE(ask("reqcode@4698&team_pid@1,2,3,7,8,-1")["code"].is(0)); // the union squad rests
    game.reload();
    for (const Record& post : {Record::map({{"case", "event"}, {"team_id", 5}, {"team_num", 3}, {"team_flag", false}}),
                               Record::map({{"case", "union"}, {"team_id", 10}, {"team_num", 2}})}) {
        game.open("old.mode_team", post);
        const Bounds sortie = game.findName("sortie").contentBounds();
        std::vector<std::pair<std::string, Bounds>> marks;
        // The height limits pick out the texts that stand on the board and leave the rest of the
        // screen aside; the sortie button is compared with these alone and with the gauges.
        for (const inspection::Visible& text : inspection::texts())
            if (text.bounds.top > 150 && text.bounds.bottom < 320) marks.emplace_back(text.content, text.bounds);
        for (const inspection::Visible& image : inspection::images())
            if (image.content.find("dispatch_gauge") != std::string::npos)
                marks.emplace_back(image.content, image.bounds);
        // The lower bounds prove that there was something to compare. For the union squad, five
        // names and five countdowns make the 10.
        EXPECT_GE(marks.size(), post["case"].is("event") ? 15U : 10U)
            << "the names, and the gauges under way or the rests' countdowns";
        for (const auto& [content, bounds] : marks)
            EXPECT_FALSE(sortie.overlaps(bounds)) << post["case"].text() << ": " << content;
    }
}

TEST_F(SquadScenes, ASquadChangeRefusedAfterTheSceneHasGoneLeavesTheSquadAsTheServerKeepsIt) {
    game.open("old.mode_team", Record::map({{"case", "union"}, {"team_id", 10}, {"team_num", 2}}));
    game.pressName("slot4");
    game.refuse(4450, "編成できません");
    // The refusal and the delay are both set before the tap, so that the request goes out while
    // the scene lives and its refusal comes when the scene has gone.
    game.answerLate(4450);
    game.tap(game.findName("unit7"));
    ASSERT_TRUE(leaveBeforeTheReply());
    // Slot 4 must be empty again in the client's own data. Were the squad put back by the scene
    // alone, unit 7 would stay here until the next login.
    EXPECT_EQ(USER_DATA()["team"][10]["team_pid"][4].integer(-1), -1) << "a unit that the server never put there";
}

/// A heal and a union sortie whose replies come after the squad scene has gone are filed all the same: the crystals
/// paid and the units' rest.
TEST_F(SquadScenes, AHealAndAUnionSortieAnsweredAfterTheSceneHasGoneAreFiled) {
    const auto ask = [&](std::string_view request) { return game.server().ask(aid(), request); };
    ASSERT_TRUE(ask("reqcode@4450&tid@5&team_pid@1,2,-1,-1,-1,-1&team_leader_pos@1")["code"].is(0));
    ASSERT_TRUE(ask("reqcode@4312&resid@1&team_pid@5&win@0&damage@90&boss_hp@-1&team_hp@1:25,2:30")["code"].is(0));
    game.reload();
    game.open("old.mode_team", Record::map({{"case", "event"}, {"team_id", 5}, {"team_num", 3}, {"team_flag", false}}));
    // The server's count before the heal. It must have dropped by the time the client's is
    // compared, or equal counts would prove nothing.
    const std::int64_t gems = held(10002);
    game.pressName("heal1");
    game.answerLate(4901);
    game.tap(std::string_view("はい"));
    ASSERT_TRUE(leaveBeforeTheReply());
    ASSERT_LT(held(10002), gems) << "the server took them";
    // A reply dropped with the scene would leave the client at the old count.
    EXPECT_EQ(USER_DATA()["items"][10002]["num"].integer64(), held(10002));

    game.open("old.mode_team", Record::map({{"case", "union"}, {"team_id", 10}, {"team_num", 2}}));
    game.pressName("slot4");
    game.pressName("unit7");
    game.answerLate(4698);
    game.tap(game.findName("sortie"));
    ASSERT_TRUE(leaveBeforeTheReply());
    ASSERT_TRUE(game.server().account(aid())["features"]["squads"]["rest"][7].isNumber()) << "the server rests it";
    // This is the field the rest countdown is worked out from, so without it the client would show
    // the unit as free while the server still rests it.
    EXPECT_TRUE(USER_DATA()["partners"][7]["union_battle_start"].isSet());
}

TEST_F(SquadScenes, ARemodelChargesItsPriceOnceAndARefusalChangesNothing) {
    // Taken from the server before anything is pressed, as the mark for both the refused and the
    // accepted remodel.
    const std::int64_t coins = held(10001);
    game.open("old.mode_enhance", Record::map({{"charaData", USER_DATA()["partners"][1]}}));
    ASSERT_EQ(game.scene(), "old.mode_enhance");
    game.tap(Point{160, 240}); // the page's first-visit help
    game.settle();
    game.refuse(4009, "アイテムが足りません");
    game.pressName("cell1");
    game.pressName("yes");
    EXPECT_TRUE(game.shows("アイテムが足りません"));
    EXPECT_EQ(held(10001), coins);
    EXPECT_FALSE(boards(1)[1][1].is(1));
    game.wait(1400);
    // Code 0 matches no request in use here, which lifts the refusal: the same two presses now go
    // through.
    game.refuse(0, "");
    game.pressName("cell1");
    game.pressName("yes");
    game.wait(1400);
    EXPECT_TRUE(boards(1)[1][1].is(1));
    // Two attempts and one charge of 300. Had the refused one been charged as well, 600 would be
    // missing.
    EXPECT_EQ(held(10001), coins - 300);
    // The client's own record must show the gain as well as the server's board, and the page must
    // draw it.
    EXPECT_EQ(USER_DATA()["partners"][1]["statusDetail"]["remodelStatus"]["atk"].number(), 6);
    EXPECT_TRUE(game.shows("+6"));
}

/// A heal, a remodel and a limit break refresh the head bar with the player's figures, asked for after the action.
TEST_F(SquadScenes, AHealARemodelAndABreakAskForThePlayersFiguresAfterTheirReply) {
    // Takes the requests sent so far and looks for the figures from the action's place onward, so
    // a request made earlier, such as on opening the scene, does not count. When the action is not
    // found the range is empty and the answer is false. The "&" after the code keeps longer codes
    // beginning with 111 from matching.
    const auto askedAfter = [&](std::string_view action) {
        const std::vector<std::string> sent = game.requests();
        const auto done =
            std::ranges::find_if(sent, [&](const std::string& one) { return one.find(action) != std::string::npos; });
        EXPECT_NE(done, sent.end()) << action;
        return std::any_of(done, sent.end(), [](const std::string& one) { return one.starts_with("reqcode@111&"); });
    };
    ASSERT_TRUE(
        game.server().ask(aid(), "reqcode@4450&tid@5&team_pid@1,2,-1,-1,-1,-1&team_leader_pos@1")["code"].is(0));
    ASSERT_TRUE(game.server()
                    .ask(aid(), "reqcode@4312&resid@1&team_pid@5&win@0&damage@90&boss_hp@-1&team_hp@1:25,2:30")["code"]
                    .is(0));
    game.reload();
    game.open("old.mode_team", Record::map({{"case", "event"}, {"team_id", 5}, {"team_num", 3}, {"team_flag", false}}));
    (void)game.requests();
    game.pressName("heal1");
    game.press("はい");
    EXPECT_TRUE(askedAfter("reqcode@4901&"));

    ASSERT_NO_FATAL_FAILURE(openLimitBreakPage());
    (void)game.requests();
    game.pressName("break");
    game.pressName("yes");
    EXPECT_TRUE(askedAfter("reqcode@4011&"));

    // Unit 2 is used because the helper above has already remodelled cell 1 of unit 1.
    game.open("old.mode_enhance", Record::map({{"charaData", USER_DATA()["partners"][2]}}));
    (void)game.requests();
    game.pressName("cell1"); // past the first-visit help, seen with the break
    game.pressName("yes");
    EXPECT_TRUE(askedAfter("reqcode@4009&"));
}

TEST_F(SquadScenes, ACostsIconInTheConfirmWindowOpensTheItemsDetails) {
    game.open("old.mode_enhance", Record::map({{"charaData", USER_DATA()["partners"][1]}}));
    game.tap(Point{160, 240}); // the page's first-visit help
    game.settle();
    game.pressName("cell1");
    // The details are told by the growth in the number of texts, so the count is taken with the
    // confirm window already open.
    const std::vector<std::string> before = game.texts();
    game.pressName("cost10001");
    EXPECT_GT(game.texts().size(), before.size()) << "the coin's details";
    EXPECT_TRUE(game.findName("yes").alive()) << "the window stays under the details";
}

TEST_F(SquadScenes, TheSixthCellDissolvesTheLockWhileTheBoardTakesNoTouch) {
    // The sixth cell is the step under test, so the five before it are remodelled straight on the
    // server, in order, and the reload brings them to the client.
    for (int cell = 1; cell <= 5; ++cell)
        ASSERT_TRUE(
            game.server().ask(aid(), fmt::format("reqcode@4009&pid@1&boardNo@1&cellNo@{}", cell))["code"].is(0));
    game.reload();
    game.open("old.mode_enhance", Record::map({{"charaData", USER_DATA()["partners"][1]}}));
    game.tap(Point{160, 240}); // the page's first-visit help
    game.settle();
    ASSERT_TRUE(game.findName("lock").visible());
    game.pressName("cell6");
    // The presentation is watched midway: after a wait of 1500 the lock is partly gone, its
    // dissolve amount below 1, and after 1000 more the board is drawn again without it.
    game.tap(game.findName("yes").contentBounds().center());
    game.wait(1500);
    const Node lock = game.findName("lock");
    ASSERT_TRUE(lock.alive() && lock.visible()) << "the lock dissolves away before the board is drawn again";
    EXPECT_EQ(lock.effect().kind, Effect::Kind::Dissolve);
    EXPECT_LT(lock.effect().amount, 1);
    (void)game.requests();
    game.tap(Point{160, 340}); // the centre, while the presentation runs
    game.wait(1000);
    // The sixth cell's own remodel sent this code too. The requests were read off just before the
    // tap on the centre, so one found here could come from that tap alone.
    EXPECT_THAT(game.requests(), testing::Not(Contains(HasSubstr("reqcode@4009")))) << "the blocker took the tap";
    EXPECT_FALSE(game.findName("lock").visible()) << "the board drawn again, its centre open";
}

TEST_F(SquadScenes, EveryCellOfTheFirstBoardShowsThePicturesOfItsCosts) {
    game.open("old.mode_enhance", Record::map({{"charaData", USER_DATA()["partners"][1]}}));
    game.tap(Point{160, 240}); // the page's first-visit help
    game.settle();
    (void)game.missing();
    // Each window is opened and then declined, so nothing is paid and all six cells can be tried
    // in turn. What was missing up to here was read off first and does not count.
    for (int cell = 1; cell <= 6; ++cell) {
        game.pressName("cell" + std::to_string(cell));
        ASSERT_TRUE(game.findName("no").alive()) << cell;
        game.pressName("no");
    }
    EXPECT_THAT(game.missing(), testing::IsEmpty());
}

/// The veteran's first unit has two variants whose boards start at its own first board: the frame marks the one tile
/// pressed, and the status rows stand clear of the cells below them.
TEST_F(SquadScenes, OneFrameMarksThePressedTileAndTheStatusRowsClearTheCells) {
    game.open("old.mode_enhance", Record::map({{"charaData", USER_DATA()["partners"][1]}}));
    game.tap(Point{160, 240}); // the page's first-visit help
    game.settle();
    // Reads the frames from what is drawn now, so it is called again after the press rather than
    // reusing the first result.
    const auto framed = [] {
        std::vector<Bounds> frames;
        for (const inspection::Visible& image : inspection::images())
            if (image.content == "image/ui/common/remodel_choice.png") frames.push_back(image.bounds);
        return frames;
    };
    EXPECT_EQ(framed().size(), 1U) << "the unit's own tile alone, at first";
    std::vector<Bounds> rows, cells;
    for (const inspection::Visible& image : inspection::images()) {
        if (image.content == "image/ui/card/card_status.png") rows.push_back(image.bounds);
        if (image.content == "image/ui/card/remodel/remodel_off.png") cells.push_back(image.bounds);
    }
    // Both counts are asserted, as an empty list would let the overlap check pass without
    // comparing anything. No cell is remodelled yet, so all six show the "off" image.
    ASSERT_EQ(rows.size(), 6U);
    ASSERT_EQ(cells.size(), 6U);
    for (const Bounds& row : rows)
        for (const Bounds& cell : cells)
            EXPECT_FALSE(row.overlaps(cell)) << row.top << " " << cell.top;
    game.pressName("tile2");
    const std::vector<Bounds> frames = framed();
    ASSERT_EQ(frames.size(), 1U);
    // There is still one frame, and it now surrounds the middle of the pressed tile: it moved
    // instead of being added.
    EXPECT_TRUE(frames.front().contains(game.findName("tile2").contentBounds().center()));
}

/// A remodel's reply that comes only once its screen has gone still files what the server took, so that the client
/// holds as many of each item as the server does.
TEST_F(SquadScenes, ARemodelAnsweredAfterItsScreenHasGoneIsFiledAllTheSame) {
    game.open("old.mode_enhance", Record::map({{"charaData", USER_DATA()["partners"][1]}}));
    game.tap(Point{160, 240}); // the page's first-visit help
    game.settle();
    // The copy supplies the item numbers to go through; the counts compared are the client's and
    // the server's at the end. Going through all of them also catches an item changed by mistake,
    // not just the ones paid.
    const Record items = USER_DATA()["items"].clone();
    game.answerLate(4009);
    game.pressName("cell1");
    game.pressName("yes");
    ASSERT_TRUE(leaveBeforeTheReply("old.mode_base"));
    // Shows that the request did reach the server, so the equal counts below come from filing the
    // late reply and not from a remodel that never happened.
    ASSERT_TRUE(boards(1)[1][1].is(1)) << "the server remodelled";
    for (const auto& [no, item] : items.entries())
        EXPECT_EQ(USER_DATA()["items"][no]["num"].integer64(), held(std::stoi(no))) << "item " << no;
}

/// A break whose first reply is an HTTP error comes to its result once the player tries again; there the back key
/// closes the result as "確定" does, rather than ask to leave the game with the scene's way out hidden.
TEST_F(SquadScenes, TheBackKeyClosesALimitBreaksResultAsItsConfirmDoes) {
    ASSERT_NO_FATAL_FAILURE(openLimitBreakPage());
    // The fault answers one request and is then used up, so the retry pressed below gets the real
    // reply.
    game.server().setFault(4011, {.status = 500, .body = "Internal Server Error", .times = 1});
    game.pressName("break");
    game.pressName("yes");
    game.press("リトライ");
    ASSERT_TRUE(game.until([&] { return game.findName("confirm").alive(); }));
    EXPECT_FALSE(game.findName("back").alive()) << "the scene's way out is hidden under the result";
    // With the result open, the back key must go to the result. The page's own back and break
    // buttons are then there again, and the question about leaving the game has not come up.
    game.key("back");
    game.settle();
    EXPECT_FALSE(game.findName("confirm").alive());
    EXPECT_FALSE(game.shows("アプリを終了しますか？"));
    EXPECT_TRUE(game.findName("back").alive());
    EXPECT_TRUE(game.findName("break").alive());
    // The button must also work again, not merely be drawn: it leads out to the card scene.
    game.pressName("back");
    EXPECT_EQ(game.scene(), "old.mode_card");
}

/// A limit break's reply that comes only once its screen has gone still files what the server took, and the unit's
/// raised status.
TEST_F(SquadScenes, ALimitBreakAnsweredAfterItsScreenHasGoneIsFiledAllTheSame) {
    ASSERT_NO_FATAL_FAILURE(openLimitBreakPage());
    const Record items = USER_DATA()["items"].clone();
    // A copy, because the reply is filed into the live record. Without it the comparison at the
    // end could be between the record and itself.
    const Record status = USER_DATA()["partners"][1]["status"].clone();
    game.answerLate(4011);
    game.pressName("break");
    game.pressName("yes");
    ASSERT_TRUE(leaveBeforeTheReply("old.mode_base"));
    for (const auto& [no, item] : items.entries())
        EXPECT_EQ(USER_DATA()["items"][no]["num"].integer64(), held(std::stoi(no))) << "item " << no;
    EXPECT_NE(USER_DATA()["partners"][1]["status"], status) << "the unit was raised";
}

/// The squad and remodel screens' back buttons stand above the scene: a way out by the bottom menu or by another
/// scene's opening takes them away too, so that they never stand on the next screen, calling back into a scene that
/// has gone.
/// The back button stands above the help's veil: each help picture, the first visit's and the help button's, with its
/// title along its top, stands wholly below the button and on the screen.
TEST_F(SquadScenes, TheRemodelHelpsPicturesStandBelowTheBackButton) {
    game.open("old.mode_enhance", Record::map({{"charaData", USER_DATA()["partners"][1]}}));
    const Bounds back = game.findName("back").contentBounds();
    // The button's bounds are taken once, before any help is closed, and each picture is measured
    // against them. An ASSERT that fails in here leaves the lambda, not the test.
    const auto clearOfTheButton = [&](std::string_view picture) {
        ASSERT_TRUE(game.showsImage(picture)) << picture;
        const Bounds shown = game.findImage(picture).contentBounds();
        EXPECT_GT(shown.top, back.bottom) << picture;
        EXPECT_LE(shown.bottom, screen::size().height) << picture;
    };
    clearOfTheButton("image/ui/tutorial/tutorialImage8.png");
    game.tap(Point{160, 240});
    game.settle();
    // The first visit's help has been closed by the tap, so the picture found next is the one the
    // help button opened. The limit-break tab then brings its own first-visit picture.
    game.pressName("help");
    clearOfTheButton("image/ui/tutorial/tutorialImage8.png");
    game.tap(Point{160, 240});
    game.settle();
    game.pressName("breakTab");
    clearOfTheButton("image/ui/tutorial/tutorialImage9.png");
}

TEST_F(SquadScenes, TheBackButtonGoesWithItsScreenWhicheverWayItIsLeft) {
    struct Case {
        std::string scene;
        Record post;
        std::function<void()> leave;
    };
    // One way out for each scene: the bottom menu, and a direct change of view that passes no
    // button at all. The lambdas run later, inside the loop, once their scene is open.
    const Case cases[] = {
        {"old.mode_team", {}, [&] { game.pressName("footer_base"); }},
        {"old.mode_enhance", Record::map({{"charaData", USER_DATA()["partners"][1]}}),
         [&] { gm().setView("old.mode_base"); }},
    };
    for (const auto& [scene, post, leave] : cases) {
        game.open(scene, post);
        ASSERT_EQ(game.scene(), scene);
        // The button must be there before leaving, or its absence afterwards would say nothing.
        ASSERT_TRUE(game.findName("back").alive()) << scene;
        leave();
        game.wait(500);
        // Makes sure that the change of scene has taken place by now, so that the button is looked
        // for on the new screen.
        ASSERT_EQ(game.scene(), "old.mode_base") << "from " << scene;
        EXPECT_FALSE(game.findName("back").alive()) << "from " << scene;
    }
}

} // namespace
} // namespace torva::old::growth
