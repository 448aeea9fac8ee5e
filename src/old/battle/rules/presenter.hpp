#pragma once

#include "old/battle/rules/unit.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace torva::old::battle {

/// The option's effect level. Any other text of it steps frames as the lowest does but preloads what the highest does.
enum class EffectLevel { High, Low, Lowest, Other };

/// The level of the option's text ("high", "low", "lowest").
[[nodiscard]] EffectLevel effectLevelOf(std::string_view text);
/// The effects that the scene reads ahead of the fight at the level.
[[nodiscard]] const std::vector<std::string>& preloadedEffects(EffectLevel level);

/// A frame animation of "image/document/battleEffect/<name>/" on a unit.
struct EffectRun {
    int id = 0;
    Unit* host = nullptr;
    std::string name;
    int frames = 1;
    int current = 1;
    bool keep = false;
    bool hit = false; ///< A hit effect: faces the attacker and shows at its natural size.
    bool exists = true;
    /// Its place on its unit, in the unit's own coordinates counted from where the unit's figure stands.
    double x = 0;
    double y = 0;
    double size = 1;   ///< Of the size it is drawn at.
    bool flip = false; ///< Mirrored once more.

    [[nodiscard]] bool alive() const { return exists && host && !host->removed; }
};

enum class NumberStyle { Heal, Bonus, Weak, Strong, Plain };

/// The number over a unit that one hit leaves: "Miss!" for a hit that missed.
struct HitNumber {
    bool miss = false;
    double amount = 0;
    NumberStyle style = NumberStyle::Plain;
    bool critical = false;
    int hit = 1; ///< Its place among the skill's hits.
    int hits = 1;
    double dx = 0, dy = 0; ///< The random scatter.
};

/// All that the earlier battle shows, as calls from its rules. The rules keep their own clock, so nothing here holds
/// them: whatever a presenter animates runs beside the fight, and the frame counts it reports pace the fight's effects.
class Presenter {
public:
    virtual ~Presenter() = default;

    /// Frames in the effect's folder; 0 when it has no first frame.
    [[nodiscard]] virtual int effectFrames(std::string_view name) = 0;
    /// Frames of a model's motion folder under "image/document/dragonbone/".
    [[nodiscard]] virtual int motionFrames(std::string_view model, Motion motion) = 0;

    virtual void playSound(const std::string& path) = 0;
    virtual void showMotion(const Unit& unit) = 0;
    virtual void showAnimationStep(const Unit& unit) = 0;
    virtual void flashHit(const Unit& unit) = 0;
    virtual void showDeath(const Unit& unit) = 0;
    virtual void showGauges(const Unit& unit) = 0;
    virtual void showSkillReady(const Unit& unit) = 0;
    virtual void showCutIn(const Unit& unit) = 0;
    virtual void showPassiveLabel(const Unit& unit, std::string_view name, int order) = 0;
    virtual void showTargetLines(const Unit& caster, const std::vector<Unit*>& targets) = 0;
    /// Called as the effect starts, at every frame and once more after it has gone (`exists` false).
    virtual void showEffect(const EffectRun& effect) = 0;
    virtual void showNumber(const Unit& target, const HitNumber& number) = 0;
    virtual void showBuffIcons(const Unit& unit) = 0;
    /// The enemies' back row moves forward, in real time.
    virtual void advanceRearRow(const Unit& unit, double delayMs, double durationMs) = 0;
    /// A unit's damage per second; the header's total for none.
    virtual void showDps(const Unit* unit, double value) = 0;
    virtual void updateCentralGauge() = 0;
    /// A note of sandbox builds about the data: a skill without a cool-down, an attack that cannot hit.
    virtual void showInformation(const std::string& text) = 0;
};

/// Shows nothing; its folders hold a fixed number of frames, so whole fights run in tests and benchmarks.
class InstantPresenter : public Presenter {
public:
    explicit InstantPresenter(int effectFrameCount = 12, int motionFrameCount = 30)
        : effectFrames_(effectFrameCount), motionFrames_(motionFrameCount) {}

    int effectFrames(std::string_view name) override { return name == "offEffect" ? 5 : effectFrames_; }
    int motionFrames(std::string_view, Motion) override { return motionFrames_; }
    void playSound(const std::string&) override {}
    void showMotion(const Unit&) override {}
    void showAnimationStep(const Unit&) override {}
    void flashHit(const Unit&) override {}
    void showDeath(const Unit&) override {}
    void showGauges(const Unit&) override {}
    void showSkillReady(const Unit&) override {}
    void showCutIn(const Unit&) override {}
    void showPassiveLabel(const Unit&, std::string_view, int) override {}
    void showTargetLines(const Unit&, const std::vector<Unit*>&) override {}
    void showEffect(const EffectRun&) override {}
    void showNumber(const Unit&, const HitNumber&) override {}
    void showBuffIcons(const Unit&) override {}
    void advanceRearRow(const Unit&, double, double) override {}
    void showDps(const Unit*, double) override {}
    void updateCentralGauge() override {}
    void showInformation(const std::string&) override {}

private:
    int effectFrames_;
    int motionFrames_;
};

} // namespace torva::old::battle
