#pragma once

#include "base/record.hpp"
#include "toolkit/image.hpp"

namespace torva::team {

/// One base class of the tree, with the upper classes that fan out of it while it is the chosen row.
class ClassRow {
public:
    struct Events {
        Action onChosen;
        std::function<void(const Record& upperClass)> onUpperClass;
        /// The lines towards the other class's row start to grow.
        Action onLinesOut;
    };

    ClassRow(Group parent, int row, const std::vector<Record>& upperClasses, Events events);

    [[nodiscard]] Group group() const { return group_; }
    [[nodiscard]] int otherClass() const { return otherClass_; }

    void fanOut() const;
    void foldIn() const;
    void lightUp(int classNo) const;
    void hideLine(int classNo) const;

private:
    struct Branch {
        int classNo = 0;
        Image icon;
        Image line;
    };

    void addBranch(const Record& upperClass);

    int row_;
    int otherClass_;
    Events events_;
    Group group_;
    Image rowLine_;
    std::vector<Branch> branches_;
    Image baseIcon_;
};

} // namespace torva::team
