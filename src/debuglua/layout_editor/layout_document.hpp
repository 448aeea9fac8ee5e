#pragma once

#include "base/geometry.hpp"
#include "base/record.hpp"

namespace torva::debuglua {

struct LayoutFile {
    enum class Kind { Screen, Piece };

    Kind kind = Kind::Screen;
    std::string name;

    /// Among the resources, and in the documents folder.
    [[nodiscard]] std::string shipped() const;
    [[nodiscard]] std::string workingCopy() const;

    auto operator<=>(const LayoutFile&) const = default;
};

/// Those that are shipped or have a working copy: the screens, then the pieces.
[[nodiscard]] std::vector<LayoutFile> listLayoutFiles();

/// A layout that is being edited. It changes positions alone, so every other field is saved as it was read.
class LayoutDocument {
public:
    /// From the working copy, or from the shipped file while there is none. Nothing when that file is no layout, so
    /// that a working copy with a typing error is not saved over.
    [[nodiscard]] static std::optional<LayoutDocument> open(const LayoutFile& file);

    [[nodiscard]] const LayoutFile& file() const { return file_; }
    [[nodiscard]] const Record& layout() const { return layout_; }
    [[nodiscard]] bool modified() const { return layout_ != saved_; }

    /// What can be moved, in drawing order; a sub-group comes before its children.
    [[nodiscard]] std::vector<Record> entries() const;
    void move(std::size_t index, Point position);
    /// False when there is nothing to take back.
    bool undo();
    /// Writes the working copy.
    [[nodiscard]] bool save();

private:
    LayoutDocument(LayoutFile file, const Record& layout);

    LayoutFile file_;
    Record layout_;
    Record saved_;
    std::vector<Record> history_;
};

[[nodiscard]] Point positionOf(const Record& entry);

} // namespace torva::debuglua
