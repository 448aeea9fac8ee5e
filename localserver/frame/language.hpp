#pragma once

#include "base/record.hpp"

namespace torva::server {

/// The name of a field's Traditional Chinese form: "name_tw" for "name".
[[nodiscard]] std::string formOf(std::string_view field);
[[nodiscard]] bool isForm(std::string_view field);

/// A master row's text may have its Traditional Chinese form beside it, under the field's name followed by "_tw", in
/// the row itself or in any map that the row holds (a skill's effects, a list of lines). A player in that language
/// ("&language@tw") reads the form in the field's place; neither language gets the form as a field of its own.
///
/// Changes the record in place, and everything that it holds: give it a copy.
void putInLanguage(Record value, bool chinese);
/// A copy of the value in that language, as `putInLanguage` makes it.
[[nodiscard]] Record inLanguage(const Record& value, bool chinese);

} // namespace torva::server
