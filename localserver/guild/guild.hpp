#pragma once

#include "localserver/handler.hpp"

namespace torva::server::guild {

/// The numbers are those of `user_post`.
enum class Office { Member = 0, Master = 1, Submaster = 2 };

/// "content/guild/server/rules.json", for reading only.
[[nodiscard]] Record rules(const Call& call);

/// A stored guild during one request. Copies share the document.
class Guild {
public:
    Guild(Call& call, Record document) : call_(&call), document_(std::move(document)) {}

    [[nodiscard]] static Guild found(Player& master);
    [[nodiscard]] static std::optional<Guild> find(Call& call, int gid);
    [[nodiscard]] static std::optional<Guild> of(Player& player);
    /// By ranking points, the best first.
    [[nodiscard]] static std::vector<Guild> ranked(Call& call);

    [[nodiscard]] Call& call() const { return *call_; }
    /// Changes to it last.
    [[nodiscard]] Record document() const { return document_; }
    [[nodiscard]] Record operator[](std::string_view field) const { return document_[field]; }
    [[nodiscard]] int gid() const { return document_["id"].integer(); }
    /// Whether the server plays its officers.
    [[nodiscard]] bool isSample() const { return document_["sample"].isSet(); }

    /// Records of `uid`, `user_post` and `total_stamina`: the master, the sub-masters, then by seniority.
    [[nodiscard]] std::vector<Record> members() const;
    [[nodiscard]] Record member(int uid) const { return document_["members"][uid]; }
    /// Nothing for one who is no member.
    [[nodiscard]] std::optional<Office> officeOf(int uid) const;
    [[nodiscard]] bool isFull() const;
    void setOffice(int uid, Office office) const;
    /// Withdraws all the player's applications, too.
    void admit(Player& player, Office office = Office::Member) const;
    /// A master is followed by the next in rank, and the last member takes the guild along.
    void release(Player& player) const;

    /// From the applicant's number to the time of the application.
    [[nodiscard]] Record applications() const { return document().child("applications"); }

    /// The guild's points, and its experience, grow with the fuel that its members spend.
    void contribute(int uid, std::int64_t points) const;
    [[nodiscard]] Refused spendPoints(std::int64_t points) const;
    void log(std::string_view text) const;
    void sendToMembers(const Present& present) const;

    /// What anyone may see of it.
    [[nodiscard]] Record card() const;

private:
    Call* call_;
    Record document_;
};

/// Brings the guilds up to the request's moment: seeds the samples, lets their officers act, ends what has run out.
void catchUp(Call& call);

/// Who may send a request.
enum class Clearance { Member, Officer, Master };
using GuildHandler = std::function<Answer(Call&, const Guild&)>;
/// Runs the handler on the sender's guild, and refuses a sender who has none, names another or lacks the office.
[[nodiscard]] Handler restricted(Clearance clearance, GuildHandler handler);

/// Whether the player has left a guild too recently to found or join one.
[[nodiscard]] bool leftRecently(Player& player);
/// One line of a list of players: the fields of `membership`, and the player's card as `user_data`.
[[nodiscard]] Record playerRow(Call& call, int uid, const Record& membership = Record::map());
[[nodiscard]] Refusal notInGuild();

} // namespace torva::server::guild
