#pragma once

#include "localserver/handler.hpp"

/// What gachas and boxes share: handing over a drawn thing and describing it to the client.
namespace torva::server::gacha {

/// The two numberings of kinds in the protocol.
struct KindNumbers {
    int reward;
    int icon;
};
[[nodiscard]] KindNumbers kindNumbers(GoodsKind kind);

/// A chance as it is shown: "2.50%".
[[nodiscard]] std::string percentText(double percent);

/// The prizes of one request.
class Winnings {
public:
    struct Won {
        Record record;
        bool converted = false; ///< The player had the prize already, and `record` is what it became.
    };

    explicit Winnings(Player& player) : player_(player) {}

    Won grant(const Goods& prize);

    /// The new units, as lists of the records that the client files.
    Record charas = Record::list();
    Record fairies = Record::list();
    Record equips = Record::list();

private:
    Player& player_;
};

} // namespace torva::server::gacha
