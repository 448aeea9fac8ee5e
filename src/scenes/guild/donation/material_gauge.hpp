#pragma once

#include "scenes/guild/rules/donation.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/layout.hpp"

namespace torva::guild {

/// One material's level, experience and bonus, around its gauge in the layout "scene_material".
class MaterialGauge {
public:
    MaterialGauge(const Layout& layout, const MaterialKind& kind, const Record& level);

    /// Runs the gauge there, filling it once for each level gained.
    void raiseTo(const Record& level);

private:
    void showFigures(const Record& level) const;

    WipeGauge gauge_;
    Text level_;
    Text nowExp_;
    Text nextExp_;
    Text buff_;
    int reached_;
};

} // namespace torva::guild
