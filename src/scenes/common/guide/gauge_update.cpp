/*
 * Runs a wipe bar through its full passes and then to its resting value, each pass starting the
 * next as it completes.
 */
#include "scenes/common/guide/gauge_update.hpp"

#include "toolkit/gauge.hpp"

namespace torva {

void gaugeUpdate(Node gauge, WrappingGaugeRun run) {
    const WipeGauge bar(gauge.id());
    if (run.wraps <= 0) {
        bar.animateTo(run.progress, {.time = run.time, .tag = run.tag, .onComplete = run.onEnd});
        return;
    }
    // Counted down before the lambda copies the run: with wraps = 2 the bar goes to 1, to 1 again,
    // then to progress.
    --run.wraps;
    const auto wrap = [bar, run] {
        bar.setProgress(0);
        if (run.onWrap) run.onWrap();
        gaugeUpdate(bar, run);
    };
    bar.animateTo(1, {.time = run.time, .tag = run.tag, .onComplete = wrap});
}

} // namespace torva
