#pragma once

#include "scenes/common/loading_scene.hpp"
#include "scenes/quest/stagecraft.hpp"

namespace torva::quest {

/// `mode_event`: the entrance of the running event, with doors to its stages, its shop and its gacha.
class EventScene : public LoadingScene {
public:
    void init(const Record& post) override;
    void final() override;

private:
    void initFucn() override;
    void initView() override;
    void leave() override;

    void addScenery() const;
    void addCharacter(Group page) const;
    void addCounters(Group page) const;
    void addDoors(Group page) const;

    SceneGroups groups_;
    std::string backScene_;
    Record event_;
};

} // namespace torva::quest
