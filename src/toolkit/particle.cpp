/*
 * Builds an emitter from a parameter file, sought in the chosen folder and then in the documents;
 * without a readable map the caller gets an empty group.
 */
#include "toolkit/particle.hpp"

#include "platform/display.hpp"

namespace torva {

Emitter newParticle(Group parent, std::string_view file, std::string_view texture, const ParticleOptions& options) {
    auto text = files::read(file, options.selectDirectory);
    if (!text) text = files::read(file, Folder::Documents);
    if (!text) files::reportMissing(file);
    Record parameters = Record::parse(text.value_or(""));
    if (!parameters.isMap()) return Emitter(newGroup(parent).id());

    for (const auto& [key, value] : options.emitterParams.entries())
        parameters.set(key, value);
    // Set last, so the argument wins over both the file and emitterParams.
    parameters.set("textureFileName", texture);
    return newEmitter(parent, parameters, options.selectDirectory);
}

} // namespace torva
