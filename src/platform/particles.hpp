#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

namespace torva {

/// A source of particles, placed, scaled and faded like any other object. It stays when its particles have died.
class Emitter : public Chainable<Emitter, Group> {
public:
    using Chainable::Chainable;

    /// Emits anew for the whole duration.
    void start() const;
    /// Emits no more; the living particles run their course.
    void stop() const;
    [[nodiscard]] bool emitting() const;
    [[nodiscard]] int particleCount() const;
};

/// A running emitter; docs/platform-services.md lists the parameters. Missing or senseless ones count as 0, and
/// without the picture `textureFileName` in `textureFolder` it shows nothing.
Emitter newEmitter(Group parent, const Record& parameters, Folder textureFolder = Folder::Resources);

} // namespace torva
