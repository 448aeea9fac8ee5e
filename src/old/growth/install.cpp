#include "old/growth/install.hpp"

#include "core/scene_manager.hpp"
#include "old/common/bench.hpp"
#include "old/growth/training/training_scene.hpp"

namespace torva::old::growth {

void install() {
    gm().add<training::SkillTrainingScene>("old.mode_skill_levelup");
    // The base that leads to the training is not in this generation yet.
    bench::add("スキル強化", [](Owner) { gm().setView("old.mode_skill_levelup"); });
}

} // namespace torva::old::growth
