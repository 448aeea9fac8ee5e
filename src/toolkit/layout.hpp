#pragma once

#include "base/record.hpp"
#include "toolkit/button.hpp"
#include "toolkit/window.hpp"

#include <map>

/// Screens and reusable pieces built from layout files; docs/toolkit.md has the format.
namespace torva {

/// Turns the layout's image of that name into a button.
struct LayoutLabel {
    std::string name; ///< The label's text.
    double fontSize = 12;
    Color color = white;
    bool vertical = false;
};

/// The layout editor's hooks. With them the working copy in the documents folder is read.
struct LayoutEditing {
    std::function<bool(Node object, const TouchEvent&)> touchFunc;
    Record objectData; ///< A map that receives `bg` and `object`.
};

struct LayoutOptions {
    std::map<std::string, LayoutLabel, std::less<>> textObj;
    std::optional<LayoutEditing> editing;
};

/// Attached to every object that a layout builds.
struct LayoutEntry {
    Record selectImage; ///< The entry of the file.
    int index = 0;      ///< Its place in its list, from 1.
};

/// What a layout has built, by name; of two entries with one name the later counts. A name that the layout lacks, or
/// that is of another kind, gives a dead handle.
class Layout {
public:
    /// Whether there was such a file.
    [[nodiscard]] bool loaded() const { return loaded_; }

    [[nodiscard]] Node operator[](std::string_view name) const;
    /// An image, or the face of a button.
    [[nodiscard]] Image image(std::string_view name) const;
    [[nodiscard]] Button button(std::string_view name) const;
    /// A sub-group, panel, window, piece or button.
    [[nodiscard]] Group group(std::string_view name) const;
    /// What the piece of that name holds.
    [[nodiscard]] Layout prefab(std::string_view name) const;
    /// The entries of a sub-group, or of "main", in file order.
    [[nodiscard]] std::vector<Node> child(std::string_view name) const;

    [[nodiscard]] Image rootBg() const { return background_; }
    /// The main group of a layout; a piece's own group.
    [[nodiscard]] Group rootGroup() const { return root_; }
    /// The top-level objects in file order, the main group first.
    [[nodiscard]] const std::vector<Node>& objects() const { return objects_; }

private:
    friend class LayoutBuilder;

    bool loaded_ = false;
    Image background_;
    Group root_;
    std::vector<Node> objects_;
    std::map<std::string, Node, std::less<>> named_;
    std::map<std::string, std::vector<Node>, std::less<>> children_;
};

/// Empties both groups and builds "ui/<name>_ui" into them; leaves them untouched when there is no such layout.
///
///     layout_ = loadUIData(main_, back_, "mode_team", {.textObj = {{"sort", {"並び替え", 10}}}});
///     layout_.button("sort").onPress([this] { openSort(); });
Layout loadUIData(Group main, Group background, std::string_view name, const LayoutOptions& options = {});
/// Starts decoding the backdrop of "ui/<name>_ui" on a helper thread, for a scene that builds the layout only once its
/// data have come.
void decodeBackdropSoon(std::string_view name);
/// The same from a decoded layout, without buttons.
Layout reloadUIData(Group main, Group background, const Record& layout, const LayoutOptions& options = {});
/// Builds "prefab/<name>" into a new group in the parent.
Layout loadPrefabData(Group parent, std::string_view name, const LayoutOptions& options = {});

} // namespace torva
