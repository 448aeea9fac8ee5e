/*
 * Swaps a row's fields for their forms in the chosen language, on a clone or in place, down
 * through nested collections.
 */
#include "localserver/frame/language.hpp"

namespace torva::server {
namespace {

constexpr std::string_view formSuffix = "_tw";

} // namespace

std::string formOf(std::string_view field) {
    return std::string(field) + std::string(formSuffix);
}

bool isForm(std::string_view field) {
    // The bare suffix is no form, since cutting it off would leave an empty field name.
    return field.size() > formSuffix.size() && field.ends_with(formSuffix);
}

void putInLanguage(Record value, bool chinese) {
    if (!value.isCollection()) return;
    if (value.isMap())
        for (const auto& [field, form] : value.entries()) {
            if (!isForm(field)) continue;
            if (chinese) value.set(std::string_view(field).substr(0, field.size() - formSuffix.size()), form);
            value.erase(field);
        }
    // Comes after the swap, so a form that is itself a collection is walked under its plain name.
    for (const Record& inner : value.values())
        putInLanguage(inner, chinese);
}

Record inLanguage(const Record& value, bool chinese) {
    const Record copy = value.clone();
    putInLanguage(copy, chinese);
    return copy;
}

} // namespace torva::server
