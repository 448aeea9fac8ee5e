/*
 * Steps the load by its phase number and idles until the scene itself sets 10.
 */
#include "old/common/frame/load_phases.hpp"

#include "core/loading_indicator.hpp"

namespace torva::old {

bool stepLoadPhases(int& phase, const LoadSteps& steps) {
    switch (phase) {
    case 0:
        // Written before `load` runs, so that a load which sets 10 at once keeps it.
        phase = 1;
        if (!steps.settleFirst) steps.load();
        return false;
    case 1:
        if (steps.settleFirst) {
            phase = 2;
            steps.load();
        }
        return false;
    case 10:
        loading::stopFunc();
        phase = 20;
        steps.show();
        return false;
    case 20: return true;
    default: return false;
    }
}

} // namespace torva::old
