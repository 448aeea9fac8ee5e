#pragma once

#include "scenes/common/team/team_model.hpp"
#include "scenes/common/units/unit_picker.hpp"
#include "toolkit/button.hpp"

namespace torva {

/// How the player has confirmed an entry of a picker.
enum class Confirmation { Button, SecondTap };

/// A picker that fills one place, such as a slot of a team: its button sets the selected entry, or takes out the one
/// that is set, and a second tap on an entry does the same.
struct PlaceActions {
    std::string setLabel;
    std::function<void(Confirmation)> set; ///< Without it the button is greyed.
    Action takeOut;
};

/// Puts the button under the list, or acts at once on a second tap.
Button offerPlaceActions(const PickerSelection& selection, const PlaceActions& actions);

struct SlotChooserOptions {
    /// Gets the character's number, or `nobody`, as the chooser closes.
    std::function<void(int charaNo, Confirmation)> onChosen;
    /// Hears of each selection's button.
    std::function<void(Node button)> onOffered;
    /// Captions those who are on dispatch or at rest, and keeps the former out.
    bool mindsDuties = false;
};

/// Lists the characters that may take the slot, after its present member.
void openSlotChooser(Owner owner, const TeamModel& team, int slot, SlotChooserOptions options);

} // namespace torva
