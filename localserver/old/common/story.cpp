#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/install.hpp"

#include <algorithm>
#include <cctype>

/// "tutorial.php": the earlier story progress and the one-time flags, "[weaponMix][weaponSlotSet]".
namespace torva::server::old {
namespace {

constexpr std::string_view script = "tutorial.php";
constexpr int highestStory = 99999;
constexpr std::size_t longestFlag = 40;

/// The progress only rises, so that saves which overtake one another lose nothing.
Answer saveStory(Call& call) {
    const int story = call.integer("story", -1);
    if (story < 0 || story > highestStory) return Refusal::badRequest();
    Record& document = call.player().document();
    document.set("story", std::max(document["story"].integer(), story));
    return {{"story", document["story"].integer()}};
}

/// A name stands in brackets in one text, so a bracket or an empty name would change the other flags.
bool isFlagName(std::string_view name) {
    return !name.empty() && name.size() <= longestFlag && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

Answer saveFlag(Call& call) {
    const std::string name = call.text("flags");
    if (!isFlagName(name)) return Refusal::badRequest();
    Record& document = call.player().document();
    const std::string flag = "[" + name + "]";
    std::string flags = document["flags"].text();
    if (flags.find(flag) == std::string::npos) flags += flag;
    document.set("flags", flags);
    return {{"flags", flags}};
}

} // namespace

void installStory(Registry& registry) {
    registry.script(script, "storySave", saveStory);
    registry.script(script, "flagsSave", saveFlag);
}

} // namespace torva::server::old
