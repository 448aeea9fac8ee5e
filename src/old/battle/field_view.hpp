#pragma once

#include "old/battle/rules/fight.hpp"
#include "old/battle/rules/round.hpp"

#include "platform/display.hpp"
#include "toolkit/image.hpp"
#include "toolkit/movieclip.hpp"
#include "toolkit/text.hpp"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

/// The earlier battle's field and HUD: the tilting field with both sides, a skill button a player slot with its
/// gauges, the enemies' plates, the central gauge of both sides, the boss challenge, help and the tutorial's guidance.
/// It is the fight's presenter.
namespace torva::old::battle {

inline constexpr double unitScale = 0.45;
inline constexpr double fieldFit = 0.78; ///< The formation's width onto the portrait's 320 units.
/// Where a unit's figure stands in its group, whose origin is at the unit's feet; its effects are placed from there.
inline constexpr double figureY = -45;
/// The size on the field at which effects show, fitted as the formation is.
inline constexpr double effectSize = 0.5;
inline constexpr double originX = 0; ///< Where an enemy's hp meter rests, and comes back to after a hit.
/// Degrees the field tilts a counted drag step.
inline constexpr double bgRotateSpeed = 1;
/// The line that leads from a guided fight to the squad, while it has room.
inline constexpr std::string_view squadLeadLine = "battle1-7_1";

/// Where a slot stands on the portrait screen: the places of the formation fitted onto its 320 units.
[[nodiscard]] Point playerPlace(int slot);
[[nodiscard]] Point enemyPlace(int slot, const Record& bossPos);
[[nodiscard]] Point skillButtonPlace(int slot);
/// The boss challenge stands right of the central gauge, on the strip between the field and the skill buttons.
[[nodiscard]] Point bossButtonPlace();
/// Where the header's formation button comes to rest, at the top of its column on the right.
[[nodiscard]] Point formationButtonPlace();
/// The field's tilt after a drag step: turns by `step` degrees towards the move, within −25 and 0; a move of 3 units
/// or less turns nothing.
[[nodiscard]] double tiltAfter(double rotation, double move, double step = bgRotateSpeed);
/// The central gauge's arc: upright at full strength, 38 degrees aside at none.
[[nodiscard]] double arcRotation(double sum, double max);
/// The field's two backdrops that the round names, the tilting one above and the ground below; the largest pictures
/// of the fight.
[[nodiscard]] std::array<std::string, 2> fieldPictures(const RoundStart& round);

struct FieldOptions {
    bool boss = false;
    bool unionOrEvent = false;
    bool tutorial = false;
    bool sandbox = false;
    int tutorialState = 1000;
    /// The guidance points at the header's formation button in place of the boss challenge.
    bool leadToSquad = false;
    EffectLevel effectLevel = EffectLevel::High;
    std::function<void()> onBossChallenge;
    std::function<void(bool paused)> onPause;
    /// The sandbox's test fight against a chosen monster: the post of the new entry.
    std::function<void(const Record& post)> onDebugFight;
    std::function<void(int slot)> onSkillButton;
};

class FieldView : public Presenter {
public:
    FieldView(Owner owner, Group bgGroup, Group mainGroup, Group frontGroup, const RoundStart& round,
              FieldOptions options);
    /// Stops the voice of a skill that is still speaking.
    ~FieldView() override;
    FieldView(const FieldView&) = delete;
    FieldView& operator=(const FieldView&) = delete;

    /// Puts the units in, once the fight has made them; and again for the units of a continue.
    void placeUnits(Fight& fight);
    void setHeaderDps(Text text) { headerDps_ = text; }
    /// Where the header's controls come to rest as they slide in: the numbers keep clear of them while they slide.
    void keepNumbersClearOf(std::vector<Bounds> places) { restingControls_ = std::move(places); }
    void stopTutorialGuide();
    /// The boss challenge fades with the HUD as the result comes up.
    void giveWayToResult();
    /// In the simulator the sandbox's figures follow the developer switch.
    void mainloopSimulatorDebugFunc();

    int effectFrames(std::string_view name) override;
    int motionFrames(std::string_view model, Motion motion) override;
    void playSound(const std::string& path) override;
    void showMotion(const Unit& unit) override;
    void showAnimationStep(const Unit& unit) override;
    void flashHit(const Unit& unit) override;
    void showDeath(const Unit& unit) override;
    void showGauges(const Unit& unit) override;
    void showSkillReady(const Unit& unit) override;
    void showCutIn(const Unit& unit) override;
    void showPassiveLabel(const Unit& unit, std::string_view name, int order) override;
    void showTargetLines(const Unit& caster, const std::vector<Unit*>& targets) override;
    void showEffect(const EffectRun& effect) override;
    void showNumber(const Unit& target, const HitNumber& number) override;
    void showBuffIcons(const Unit& unit) override;
    void advanceRearRow(const Unit& unit, double delayMs, double durationMs) override;
    void showDps(const Unit* unit, double value) override;
    void updateCentralGauge() override;
    void showInformation(const std::string& text) override;

private:
    struct Figure {
        Group group;
        Anim anim;
        Motion motion = Motion::Idle;
        Group plate;    ///< Enemies: the name, type and meter; players: none.
        Group meterImg; ///< Enemies: the hp meter; players: none.
        Node hpFill;
        Group buffIcons;
        std::map<int, std::vector<Image>> iconsByBuff; ///< The icons of each buff in the row, by the buff's number.
        int meterJolt = 0; ///< Counts the hits, so that only the newest one moves the meter.
    };
    [[nodiscard]] double numberBase(const Figure& figure) const;
    void placeNumber(const Figure& figure, const Unit& target, const HitNumber& number, Text text);
    [[nodiscard]] Point freePlace(Point foot, Size size) const;
    struct SkillButton {
        Group group;
        Image portrait;
        Node skillFill;
        Node hpFill;
        Group skillButtonEffect;
        Text dps;
        Image typeIcon;           ///< The unit's defence type, when its master has one.
        Text skillDtext, hpDtext; ///< Sandbox builds: the figures behind the gauges.
        const Unit* unit = nullptr;
        bool touchable = false;
        bool pulsing = false;
    };

    void buildField(const RoundStart& round);
    void buildSkillButtons();
    void buildCentralGauge();
    void buildBossChallenge(const RoundStart& round);
    void buildHelp();
    void openHelp();
    void buildDebugButton();
    void openMonsterPicker();
    void startTutorialGuide();
    void pointAtBoss();
    void pointAtSquad();
    void showGuide(const std::vector<std::string>& keys, std::size_t at, bool withPicture);
    void dragField(const TouchEvent& event);
    Figure* figureOf(const Unit& unit);
    Group playerFigure(const Unit& unit);
    Group enemyFigure(const Unit& unit);
    void setMotionFrames(Figure& figure, const Unit& unit);
    // The steps of putting a unit in: its figure, an enemy's name plate and meter, or a player's skill button.
    void placeUnit(const Unit& unit, Side side, int slot);
    void addEnemyPlate(Figure& figure, const Unit& unit, int slot);
    void readySkillButton(const Unit& unit, int slot);
    void addUpHpMax(const Fight& fight);
    void skillStartEffect(int slot);
    void flashGlow(int slot);
    void slideMeter(const Unit* unit, int jolt, int tick);
    void playCutIn(const Unit& unit);
    [[nodiscard]] Node cutInArt(Group cutIn, const Unit& unit);
    void addSpeechBubble(Group cutIn, const Unit& unit);
    void endCutIn();

    Owner owner_;
    Group bgGroup_, mainGroup_, frontGroup_;
    Group bgTopGroup_;
    Group targetLineGroup_;
    Group bossButton_;
    Group centralGaugeGroup_;
    Node playerHPimg_, enemyHPimg_;
    Text playerHPtext_, enemyHPtext_;
    Text headerDps_;
    Group guide_;
    Group help_;
    /// The tutorial's pointer that came while the help was open, shown once it closes: under the pointer's veil the
    /// help could not be closed.
    std::function<void()> afterHelp_;
    FieldOptions options_;
    Record bossPos_;
    std::optional<double> xPrev_;
    double playerHpMax_ = 0, enemyHpMax_ = 0;
    const Fight* fight_ = nullptr;
    OwnClock* clock_ = nullptr; ///< The fight's own clock, on which the hits' blink and jolt run.
    std::map<const Unit*, Figure> figures_;
    /// The skill button of each player slot; a continue hands a slot's button on to its new unit.
    std::array<SkillButton, 6> skillBT_{};
    std::map<int, Anim> effects_;
    std::map<int, const Unit*> effectHosts_;
    std::map<std::string, int, std::less<>> frameCounts_;
    Record monsterNames_;
    /// The hits' numbers that still rise over the field.
    std::vector<Text> standingNumbers_;
    std::vector<Bounds> restingControls_;
    Text bossTitle_;
    /// The one cut-in that plays at a time, and the channel of its voice.
    Node skillCutinImg_;
    Group skillCutin_; ///< The group that holds the cut-in's picture and words.
    int skillVoiceChannel_ = 0;
};

} // namespace torva::old::battle
