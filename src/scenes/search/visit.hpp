#pragma once

#include "core/reply.hpp"
#include "scenes/search/fever_view.hpp"

namespace torva::search {

/// What the map and the stage of one visit to the exploration share: the display groups, the layout that is up, and the
/// console with its search points and its fever.
class Visit {
public:
    explicit Visit(Group gameGroup);
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

    /// Takes the place of all that `bgGroup` and `mainGroup` hold.
    void loadLayout(std::string_view name) { layout = loadUIData(mainGroup, bgGroup, name); }

    void searchPointUpdate() const;
    /// These start the tickers, or start them anew.
    void recoverSearch();
    void feverSearch();
    /// Takes the fever gauge from an event's reply, and enters the fever when the reply begins one.
    void takeFever(const Reply& reply);

    const Group bgGroup;
    const Group mainGroup;
    const Group searchGroup; ///< In front of the scene, for the pictures of an event.
    Layout layout;
    FeverView fever;

    bool onMap = true;
    std::optional<double> teamPower;
    int bossTapCount = 0; ///< The hits since the last boss fell, those on bosses that were left standing included.

private:
    void enterFever();
    void showFeverEnd();
};

/// The stage's usual music, or that of the fever.
void playStageMusic();

} // namespace torva::search
