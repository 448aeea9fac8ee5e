/*
 * Shows the characters on sale as a sideways row of cards with a class filter, and carries a
 * purchase through to the reveal. openCharaShop requests the list and attaches a CharaPage to the
 * new page; a tap goes through offer, the buy window and buyChara to welcome, which redraws the
 * row, starts the reveal and opens the shop again. The scene's CharaShopState outlasts each page
 * and carries the scroll offset, the badges and the bought flag from one to the next. That flag
 * decides whether the reloaded list or the end of the reveal speaks the tutorial's next step.
 */
#include "core/game_state.hpp"
#include "core/saved_files.hpp"
#include "core/units.hpp"
#include "core/vocabulary.hpp"
#include "platform/scroll_widget.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "scenes/common/rewards/special_reveal.hpp"
#include "scenes/shop/counters/buy_window.hpp"
#include "scenes/shop/counters/counters.hpp"
#include "scenes/shop/guidance.hpp"
#include "scenes/shop/page_parts.hpp"
#include "scenes/shop/shop_scene.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/unit_popups.hpp"

namespace torva::shop {
namespace {

constexpr Size rowSize{530, 240};
/// Puts the first card under the tutorial's pointer.
constexpr Point rowCenter{275, 124};
// The distance between the centres of neighbouring cards: the first lies at 52.5, the second at
// 157.5.
constexpr double cardPitch = 105;
constexpr double cardScale = 0.75;
constexpr double classPitch = 58;
constexpr int classesOnTheLeft = 3;
constexpr Placement markPlacement{{-35, -85}, 0.8};

Image addPortrait(Group card, const Record& row) {
    const Group window = newGroup(card);
    // The mask belongs to the group, so chara_transition moves the picture behind a window that
    // stays in place.
    window.setMask({.path = "image/mask/mask_100.png", .position = {0, -13}, .xScale = 0.85, .yScale = 1.6});
    const std::string path = "image/document/chara/chr_" + row["chara_no"].text() + ".png";
    return placeBy(setImage(window, path), row["chara_transition"]);
}

/// Gives the info mark.
Image addNameLine(Group card, const Record& row) {
    constexpr double y = 76;
    const Record chara = _getMaster("chara_master", row["chara_no"]);
    newCaption(card, chara["name"].text(), 9).at(0, y).fitWidth(64);
    setImage(card, classIconPath(chara["class_type"])).sized(15, 15).at(-40, y);
    const Image info = setImage(card, "image/ui/shop_info.png").sized(15, 15).at(40, y);
    // During the tutorial the mark is drawn but takes no press, so the status popup cannot
    // interrupt a step.
    if (!tutorialCheck()) Push(info, [sample = row["chara_info"]] { upcalls<UnitPopups>().charaInfoStatus(sample); });
    return info;
}

void drawCharaCard(Group card, const Record& row, bool isNew) {
    const std::string mark = row["pop_flag"].is(1) ? row["pop_image"].text() : "shop_mark_normal";
    // Braced initialisers run from left to right, so this is also the order in which the layers
    // are added: the portrait comes after the first frame image and before the second. The array
    // gathers what is greyed for an owned character; the name, the class icon and the price's
    // figure are not in it.
    const Image faces[] = {
        setImage(card, "image/ui/shop_chara.png").scaledBy(cardScale),
        addPortrait(card, row),
        setImage(card, "image/ui/shop_chara2.png").scaledBy(cardScale),
        addNameLine(card, row),
        addPriceTag(card, charaProduct(row).price, {0, 93}).icon,
        placeBy(setImage(card, "image/ui/" + mark + ".png"), row["pop_transition"], markPlacement),
    };
    if (isOwned(row))
        for (const Image& face : faces)
            face.changeEffect();
    // Added after the greying and kept out of the array, so it never loses its colour.
    if (isNew) setImage(card, "image/ui/batch2.png").at(29, -96);
}

/// Keeps the page out of reach between a tutorial purchase and the next lines.
void veilPage(Group tutoGroup) {
    touchOff(newRect(tutoGroup, screen::width, screen::height).at(screen::center).filled(black.withAlpha(0.3)));
}

// The page keeps the whole listing, so a change of class filters and redraws the rows without a
// new request.
class CharaPage {
public:
    CharaPage(ShopScene& scene, const SubPage& page, Record listing, int classType)
        : scene_(scene), page_(page), listing_(std::move(listing)), classType_(classType) {
        showCharaShopList();
        addClassBar();
        // Hung on the list's parent, because showCharaShopList empties the list at every change of
        // class and would take the purse with it.
        const Group purse = newGroup(page.list.parent()).at(57, 301);
        newRect(purse, 90, 20).filled(black.withAlpha(0.5));
        addBalance(purse, listing_["itemNo"].integer(), listing_["itemNum"].number(), {-33, 0}, 50);
    }

private:
    void showCharaShopList() {
        CharaShopState& state = scene_.charaShop();
        const std::vector<Record> rows = charaLineup(listing_["shopmaster"], _getMaster("chara_master"), classType_);
        page_.list.removeChildren();
        const ScrollWidget view =
            newScrollWidget(page_.list, {.size = rowSize,
                                         .axis = ScrollAxis::Horizontal,
                                         .length = cardPitch * std::ssize(rows),
                                         .locked = tutorialCheck(),
                                         .onScroll = [&state](double offset) { state.scroll = offset; }});
        for (int index = 0; const Record& row : rows) {
            const Group card = newGroup(view.content()).at((index + 0.5) * cardPitch, rowSize.height / 2);
            drawCharaCard(card, row, state.badges[row["no"].text()].present());
            // The left operand is evaluated on every pass, so the index advances even when the
            // card is skipped. While recruiting, only the first card takes a tap; the others are
            // drawn all the same.
            if (index++ > 0 && recruiting()) continue;
            card.onTap([this, row](const TapEvent&) {
                offer(row);
                return true;
            });
        }
        // Brings back the stored offset, so a reload after a purchase does not throw the player
        // back to the start of the row.
        view.at(rowCenter).scrollTo(state.scroll, 10);
    }

    void addClassBar() {
        const auto add = [this](const std::string& icon, std::string_view label, int classType, int place) {
            const Group button = newGroup(page_.iconGroup).at(place * classPitch, 0);
            setImage(button, icon).sized(30, 30).at(label.empty() ? 0 : -8, 0);
            newCaption(button, label, 13).at(16, 0);
            Push(button, [this, classType] { filterBy(classType); });
        };
        // Place 0 is left free for the button of all classes. Types up to 3 go to its left and the
        // rest to its right: type 1 gets 1 - 3 - 1 = -3, type 3 gets -1, and type 4 gets 4 - 3 =
        // 1, which is 58 to the right of the centre.
        for (const CharaType& type : getCharaType())
            add(classIconPath(type.no), type.shortName, type.no,
                type.no - classesOnTheLeft - (type.no <= classesOnTheLeft ? 1 : 0));
        add("image/ui/icon_job_all.png", "", allClasses, 0);
    }

    void filterBy(int classType) {
        classType_ = classType;
        // Reset before the redraw, which scrolls to this offset; the old one belongs to a row of
        // another length.
        scene_.charaShop().scroll = 0;
        showCharaShopList();
    }

    void offer(const Record& row) {
        if (isOwned(row)) {
            makeNotice("取得済みのキャラです");
            return;
        }
        // Gone before the window captures the screen.
        removeTutoPointer();
        makeShopBuyWindow(page_.list, charaProduct(row), [this, row](int count) {
            // The pointer removed before the window opened has been followed by the one that
            // pointAtBuyButton sets below, so it is cleared here as well.
            removeTutoPointer();
            buyChara(
                page_.list, row, count, [this, row] { welcome(row); }, pointAtFirstCard);
        });
        // Comes after the window, whose button must exist before it can be pointed at.
        pointAtBuyButton();
    }

    void welcome(Record row) {
        // Set before the shop is opened again, since the reply's handler reads it to leave the
        // speaking to the reveal.
        scene_.charaShop().bought = true;
        // The tutorial's pointer must find the next recruit in first place even if the reload fails.
        row.set("getFlag", 1);
        showCharaShopList();

        // The callback holds the scene and not this page, because openCharaShop below may have
        // replaced the page by the time the reveal ends.
        newGachaEffectSP(scene_, row["chara_no"].integer(), [&scene = scene_] {
            scene.tutoGroup().removeChildren();
            speakTutorialStep(scene);
        });
        // The veil lies in the tutorial's group, so it lasts until the reveal's callback empties
        // that group.
        if (atTutorialStep({TutorialStep::SecondRecruit, TutorialStep::FirstAssignment})) veilPage(scene_.tutoGroup());
        // Passes the current class on, so the new page opens with the same filter.
        openCharaShop(scene_, classType_);
    }

    ShopScene& scene_;
    SubPage page_;
    Record listing_;
    int classType_;
};

} // namespace

void openCharaShop(ShopScene& scene, int classType) {
    // Clears the saved file only. The badges in the scene's state stay, and the cards drawn from
    // them still carry the new mark on this visit.
    if (!scene.charaShop().badges.empty()) dataSaveSys(shopBadgeFile, "");
    const OnReply build = scene.whenListed([&scene, classType](const Reply& reply) {
        const SubPage page = scene.makeShopSubPage();
        page.list.attach<CharaPage>(scene, page, reply.data(), classType);
    });
    // The page is built first, so the tutorial's lines and the help start over the new cards and
    // not over the page they replace.
    requestCharaList(scene, [&scene, build](const Reply& reply) {
        build(reply);
        // After a purchase the end of the reveal speaks.
        if (!scene.charaShop().bought) speakTutorialStep(scene);
        playShopHelp(scene);
    });
}

} // namespace torva::shop
