/*
 * Builds node trees from layout records: a screen from its background and objects, or a piece
 * (prefab) from its "main" entry. The load functions read the record, and a LayoutBuilder made for
 * that one build creates each node, places it and enters it in the Layout that it returns. The
 * Layout then finds nodes by name, and the kind of a node is told from what is attached to it.
 * With editing on, the builder also mirrors the entries into the editor's data and passes touches
 * to it.
 */
#include "toolkit/layout.hpp"

#include "platform/files.hpp"
#include "toolkit/image.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

constexpr std::string_view mainName = "main";

// Marks a node made as a plain picture, so that Layout::image can tell it from a button.
struct LayoutImage {};

void place(Node object, const Record& entry, double scaleFactor) {
    object.setPosition({entry["x"].number(), entry["y"].number()});
    // An entry without a scale counts as art at half scale, and scaleFactor multiplies whichever
    // value is used.
    object.setScale(scaleFactor * entry["xScale"].number(artScale), scaleFactor * entry["yScale"].number(artScale));
    object.setAlpha(entry["alpha"].number(1));
    object.setRotation(entry["rotation"].number());
    object.setName(entry["name"].text());
}

Group newPanel(Group parent, const Record& entry) {
    const int type = entry["windowType"].integer();
    const Size size{entry["windowWidth"].number(100), entry["windowHeight"].number(100)};
    // A type of 0 or more is a window style; a negative one gives a plain rectangle in the entry's
    // colour.
    if (type > -1) return makeGeneralWindow(parent, {.width = size.width, .height = size.height, .style = type});
    const Group panel = newGroup(parent);
    newRect(panel, size.width, size.height).filled({entry["r"].number(), entry["g"].number(), entry["b"].number()});
    return panel;
}

/// The shipped file, or else the layout editor's working copy, which is all that the editor itself reads.
Record readFile(const std::string& shipped, const std::string& workingCopy, const LayoutOptions& options) {
    auto text = options.editing ? std::nullopt : files::read(shipped, Folder::Resources);
    if (!text) text = files::read(workingCopy, Folder::Documents);
    // Missing text is parsed as an empty string. Whatever does not parse to a collection ends as
    // an absent record, which the callers take as "no layout".
    Record file = Record::parse(text.value_or(""));
    if (file.isCollection()) return file;
    if (!options.editing) files::reportMissing(shipped);
    return {};
}

} // namespace

// Gathers its results in layout_ while it builds, so one builder serves one build. The constructor
// already starts the editor's object list afresh.
class LayoutBuilder {
public:
    LayoutBuilder(Group root, LayoutOptions options) : options_(std::move(options)) {
        layout_.loaded_ = true;
        layout_.root_ = root;
        if (options_.editing) options_.editing->objectData.set("object", Record::map());
    }

    Layout buildScreen(const Record& file, Group background) {
        layout_.root_.removeChildren();
        background.removeChildren();
        addBackground(file["bg"], background);
        for (const Record& entry : file["object"].valuesByKey()) {
            // A path makes a picture, whatever the name. Without one, "main" puts its children
            // straight on the root, and any other name gets a group of its own.
            if (!entry["path"].text().empty())
                addPicture(layout_.root_, entry, layout_.objects_);
            else if (entry["name"].is(mainName))
                addMain(entry);
            else
                addSubGroup(entry);
        }
        return layout_;
    }

    Layout buildPiece(const Record& file) {
        for (auto& [name, label] : options_.textObj)
            label.vertical = false;
        for (const Record& entry : file["object"].valuesByKey()) {
            // Only the "main" entry counts in a piece, and its children are always pictures or
            // buttons: windows and nested pieces are handled in addChildren, which is not used
            // here.
            if (!entry["name"].is(mainName)) continue;
            std::vector<Node>& children = startMain();
            for (const Record& child : entry["child"].valuesByKey()) {
                const Node object = addPicture(layout_.root_, child, children);
                // Must follow addPicture, which sets the position outright and would undo an
                // earlier move.
                if (options_.editing) object.moveBy(screen::centerX, screen::centerY);
            }
        }
        return layout_;
    }

private:
    void addBackground(const Record& bg, Group background) {
        if (options_.editing) options_.editing->objectData.set("bg", bg.empty() ? Record::map() : bg);
        if (!bg.empty()) layout_.background_ = setImage(background, bg["path"].text()).at(screen::center);
    }

    std::vector<Node>& startMain() {
        // The root goes to the front of the objects wherever "main" stands in the file, so entries
        // built earlier move back by one.
        layout_.objects_.insert(layout_.objects_.begin(), layout_.root_);
        return layout_.children_[std::string(mainName)] = {};
    }

    // The entry's own position, scale and name are not applied, since its children hang directly
    // on the root.
    void addMain(const Record& entry) { addChildren(layout_.root_, entry, startMain()); }

    void addSubGroup(const Record& entry) {
        const Group group = newGroup(layout_.root_);
        // Comes first because it gives the group its name, which is the key of its child list two
        // lines below.
        place(group, entry, 1);
        enter(group, entry, layout_.objects_);
        addChildren(group, entry, layout_.children_[group.name()] = {});
    }

    void addChildren(Group parent, const Record& entry, std::vector<Node>& list) {
        for (const Record& child : entry["child"].valuesByKey()) {
            // An entry with both keys becomes a window; the prefab name is looked at only when
            // there is no windowType.
            if (child["windowType"].present())
                finish(newPanel(parent, child), child, list);
            else if (child["prefabName"].present())
                finish(newPiece(parent, child), child, list);
            else
                addPicture(parent, child, list);
        }
    }

    static Group newPiece(Group parent, const Record& entry) {
        const Group holder = newGroup(parent);
        // The piece's Layout is kept on the holder, where Layout::prefab finds it, and its names
        // stay out of this layout's. The piece gets default options, so neither labels nor editing
        // reach it.
        holder.attach<Layout>(loadPrefabData(holder, entry["prefabName"].text()));
        return holder;
    }

    Node addPicture(Group parent, const Record& entry, std::vector<Node>& list) {
        const std::string path = entry["path"].text();
        // The name decides between picture and button: a label under the entry's name in textObj
        // turns the same art into a button with that text.
        const auto found = options_.textObj.find(entry["name"].text());
        if (found == options_.textObj.end()) {
            const Image image = setImage(parent, path);
            image.attach<LayoutImage>();
            return finish(image, entry, list);
        }
        const LayoutLabel& label = found->second;
        const ButtonStyle style{.size = label.fontSize, .color = label.color, .vertical = label.vertical};
        // A button's face is already at half scale.
        return finish(makeGeneralButton(parent, path, label.name, style), entry, list, 1 / artScale);
    }

    Node finish(Node object, const Record& entry, std::vector<Node>& list, double scaleFactor = 1) {
        place(object, entry, scaleFactor);
        enter(object, entry, list);
        if (options_.editing) {
            // Runs after enter, so the list's size is already this object's number, counted from
            // 1.
            options_.editing->objectData.child("object").set(std::ssize(list), entry);
            object.onTouch([object, touchFunc = options_.editing->touchFunc](const TouchEvent& event) {
                // Without a touchFunc the touch counts as not handled.
                return touchFunc && touchFunc(object, event);
            });
        }
        return object;
    }

    void enter(Node object, const Record& entry, std::vector<Node>& list) {
        list.push_back(object);
        // When a name occurs twice, the later object is the one found by name; the list keeps
        // both.
        layout_.named_[entry["name"].text()] = object;
        object.attach<LayoutEntry>(LayoutEntry{entry, static_cast<int>(list.size())});
    }

    LayoutOptions options_;
    Layout layout_;
};

Node Layout::operator[](std::string_view name) const {
    const auto found = named_.find(name);
    return found == named_.end() ? Node() : found->second;
}

Image Layout::image(std::string_view name) const {
    const Node object = (*this)[name];
    // For a button this is the image of its face. A name that is neither picture nor button gives
    // a dead image.
    return Image(object.attached<LayoutImage>() ? object.id() : button(name).img().id());
}

Button Layout::button(std::string_view name) const {
    const Button button((*this)[name].id());
    // A node passes as a button only if it has a living face, so groups and plain pictures give a
    // dead Button.
    return button.img().alive() ? button : Button();
}

Group Layout::group(std::string_view name) const {
    return asGroup((*this)[name]);
}

Layout Layout::prefab(std::string_view name) const {
    const auto* piece = (*this)[name].attached<Layout>();
    return piece ? *piece : Layout();
}

std::vector<Node> Layout::child(std::string_view name) const {
    const auto found = children_.find(name);
    return found == children_.end() ? std::vector<Node>() : found->second;
}

Layout loadUIData(Group main, Group background, std::string_view name, const LayoutOptions& options) {
    const Record file = readFile(fmt::format("ui/{}_ui", name), fmt::format("{}_ui", name), options);
    // The check comes before the builder clears the two groups, so a missing file leaves the
    // screen as it was.
    return file.absent() ? Layout() : LayoutBuilder(main, options).buildScreen(file, background);
}

void decodeBackdropSoon(std::string_view name) {
    const Record file = readFile(fmt::format("ui/{}_ui", name), fmt::format("{}_ui", name), {});
    // Looks the file up with findTexture, as setImage will, so that the texture decoded early is
    // the one shown later.
    if (const std::string path = file["bg"]["path"].text(); !path.empty()) decodeSoon(findTexture(path));
}

Layout reloadUIData(Group main, Group background, const Record& layout, const LayoutOptions& options) {
    // Only the editing part of the options is passed on, so entries that had a label in textObj
    // come back as plain pictures.
    return LayoutBuilder(main, {.editing = options.editing}).buildScreen(layout.clone(), background);
}

Layout loadPrefabData(Group parent, std::string_view name, const LayoutOptions& options) {
    const std::string path = fmt::format("prefab/{}", name);
    const Record file = readFile(path, path, options);
    // The group is made only once the file has been read, so a missing piece leaves no empty group
    // in the parent.
    return file.absent() ? Layout() : LayoutBuilder(newGroup(parent).named(mainName), options).buildPiece(file);
}

} // namespace torva
