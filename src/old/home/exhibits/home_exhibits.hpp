#pragma once

/// The home's windows on the earlier bench, until the home opens them from its buttons.
namespace torva::old::home {

void installHomeExhibits();

} // namespace torva::old::home
