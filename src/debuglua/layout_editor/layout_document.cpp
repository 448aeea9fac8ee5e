/*
 * Finds the layout files, and holds one of them while its positions are edited. `layout_` is
 * changed in place through the records that `entries` hands out, so the saved state and each step
 * of the history are clones that later moves cannot reach.
 */
#include "debuglua/layout_editor/layout_document.hpp"

#include "core/saved_files.hpp"

#include <fmt/format.h>

#include <set>

namespace torva::debuglua {
namespace {

constexpr std::string_view screenSuffix = "_ui";
constexpr std::string_view pieceFolder = "prefab";

} // namespace

// A screen named `title` is shipped as `ui/title_ui` and edited as `title_ui`; a piece has the
// same path in both folders.
std::string LayoutFile::shipped() const {
    return kind == Kind::Screen ? "ui/" + workingCopy() : workingCopy();
}

std::string LayoutFile::workingCopy() const {
    return kind == Kind::Screen ? fmt::format("{}{}", name, screenSuffix) : fmt::format("{}/{}", pieceFolder, name);
}

std::vector<LayoutFile> listLayoutFiles() {
    // The set drops a file found in both folders, and sorts by kind before name.
    std::set<LayoutFile> found;
    for (const Folder folder : {Folder::Resources, Folder::Documents}) {
        for (const std::string& name : files::list(folder == Folder::Resources ? "ui" : "", folder))
            if (name.ends_with(screenSuffix))
                found.insert({LayoutFile::Kind::Screen, name.substr(0, name.size() - screenSuffix.size())});
        for (const std::string& name : files::list(pieceFolder, folder))
            found.insert({LayoutFile::Kind::Piece, name});
    }
    return {found.begin(), found.end()};
}

Point positionOf(const Record& entry) {
    return {entry["x"].number(), entry["y"].number()};
}

LayoutDocument::LayoutDocument(LayoutFile file, const Record& layout)
    : file_(std::move(file)), layout_(layout), saved_(layout.clone()) {}

std::optional<LayoutDocument> LayoutDocument::open(const LayoutFile& file) {
    std::string text = files::read(file.workingCopy(), Folder::Documents).value_or("");
    // Only a missing or empty working copy gives way to the shipped file.
    if (text.empty()) text = files::read(file.shipped(), Folder::Resources).value_or("");
    const Record layout = Record::parse(text);
    if (!layout.isMap()) return std::nullopt;
    return LayoutDocument(file, layout);
}

std::vector<Record> LayoutDocument::entries() const {
    std::vector<Record> entries;
    for (const Record& entry : layout_["object"].valuesByKey()) {
        // An entry with a path is a leaf; any other is a group, whose children are listed one
        // level deep.
        const bool leaf = !entry["path"].text().empty();
        // The group named `main` is left out itself, but its children are kept.
        if (leaf || !entry["name"].is("main")) entries.push_back(entry);
        if (!leaf) std::ranges::copy(entry["child"].valuesByKey(), std::back_inserter(entries));
    }
    return entries;
}

void LayoutDocument::move(std::size_t index, Point position) {
    std::vector<Record> all = entries();
    // A move to the same place adds no step to the history.
    if (index >= all.size() || positionOf(all[index]) == position) return;
    // Has to be cloned before the change, or the step would hold the new position.
    history_.push_back(layout_.clone());
    // The entry is shared with `layout_`, so setting it changes the layout itself.
    all[index].set("x", position.x);
    all[index].set("y", position.y);
}

bool LayoutDocument::undo() {
    if (history_.empty()) return false;
    layout_ = history_.back();
    history_.pop_back();
    return true;
}

bool LayoutDocument::save() {
    if (file_.kind == LayoutFile::Kind::Piece) files::makeFolders(pieceFolder, Folder::Documents);
    if (!dataSaveSys(file_.workingCopy(), layout_.prettyJson())) return false;
    // Reached only after a successful write, so a failed one leaves the document marked as
    // modified.
    saved_ = layout_.clone();
    return true;
}

} // namespace torva::debuglua
