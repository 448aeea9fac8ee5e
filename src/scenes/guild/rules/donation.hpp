#pragma once

#include "base/record.hpp"

/// The arithmetic of donating to a guild's four material levels.
namespace torva::guild {

/// The numbers are those of a donation's `type`.
enum class Material { Weapon = 1, Armor, Dinner, Coin };

struct MaterialKind {
    Material material;
    std::string name;
    std::string label;
    std::string bonus;

    /// The key of its level record, and of what a grade is worth to it.
    [[nodiscard]] std::string expField() const { return name + "_exp"; }
};

/// In the order of their tabs.
[[nodiscard]] std::span<const MaterialKind> materialKinds();
[[nodiscard]] const MaterialKind& kindOf(Material material);

[[nodiscard]] bool atMaximum(const Record& level);
[[nodiscard]] double levelShare(const Record& level);

/// The player's things that may be given as that material: none that is gone, locked or worn.
[[nodiscard]] std::vector<Record> donatable(Material material, const Record& user);

/// What has been chosen of one material.
class Offering {
public:
    struct Gift {
        Record thing;
        double exp = 0; ///< Of one.
        int selectNum = 1;
    };

    [[nodiscard]] const std::vector<Gift>& gifts() const { return gifts_; }
    /// 0 for a thing that is not chosen.
    [[nodiscard]] int countOf(const Record& thing) const;
    [[nodiscard]] int count() const;
    [[nodiscard]] double gain() const;

    void toggle(const Record& thing, double exp);
    /// Of a chosen dish; held between 1 and what the player has.
    void changeCount(const Record& thing, int step);

    /// The request's `material`.
    [[nodiscard]] std::string list() const;
    /// Takes the things out of the player's record.
    void handOver(const Record& user) const;

private:
    std::vector<Gift> gifts_;
};

/// Whether that gain brings a material to the start of the table's last level.
[[nodiscard]] bool reachesCap(const Record& levelTable, const Record& level, double gain);

/// What coins buy at the coin material's level.
struct CoinRate {
    double price = 1;
    int mostPoints = 0; ///< What the level lacks, as far as the coins go.

    [[nodiscard]] static CoinRate at(const Record& levelTable, const Record& level, double coins);
};

} // namespace torva::guild
