#pragma once

#include "platform/particles.hpp"

namespace torva {

struct ParticleOptions {
    /// Where the file is looked for before the documents, and where the texture is.
    Folder selectDirectory = Folder::Resources;
    Record emitterParams; ///< Replace those of the file, key by key.
};

/// A running emitter from a JSON parameter file; an empty group when the file cannot be read.
Emitter newParticle(Group parent, std::string_view file, std::string_view texture, const ParticleOptions& options = {});

} // namespace torva
