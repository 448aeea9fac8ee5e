/*
 * Turns the parsed record of a skeleton into a `Model`, with names resolved to indices. Bones,
 * slots, skins and animations are read in that order, since later sections look up what earlier
 * ones have put into the model, and the first failure gives up the whole of it. Quads and meshes
 * alike end up as page coordinates, triangles and bone influences, so that posing needs a single
 * path for both. The helpers for numbers, points and colors also serve the other section readers.
 */
#include "platform/skeleton/model.hpp"

#include "platform/skeleton/reading.hpp"

#include <charconv>

namespace torva::skeletal {
namespace {

bool isIndex(int index, std::size_t size) {
    // `std::cmp_less` compares true values, so -1 would count as less than any size; hence the
    // separate test for negatives.
    return index >= 0 && std::cmp_less(index, size);
}

Blend blendNamed(const Record& name) {
    if (name.is("additive")) return Blend::Add;
    if (name.is("multiply")) return Blend::Multiply;
    return name.is("screen") ? Blend::Screen : Blend::Normal;
}

class ModelReader {
public:
    ModelReader(const Record& json, const Atlas& atlas, Model& model) : json_(json), atlas_(atlas), model_(model) {
        // Skins come as a map by name, or as a list of records that carry theirs.
        for (const auto& [key, skin] : json["skins"].entries()) {
            const bool listed = json["skins"].isList();
            skins_.set(listed ? skin["name"].text() : key, listed ? skin["attachments"] : skin);
        }
    }

    bool read() { return readBones() && readSlots() && readSkins() && readAnimations(); }

private:
    bool readBones() {
        for (const Record& json : json_["bones"].values()) {
            // Sought among the bones read so far, so a bone that names itself or a later one as
            // its parent fails the read. `placeBones` relies on this order to get by with one
            // pass.
            const auto parent = indexOf(model_.bones, json["parent"].text());
            if (json["parent"].present() && !parent) return false;
            const std::string mode = json["transform"].text();
            // This mode switches off both inheritances. The others are matched by their beginning,
            // so "noRotationOrReflection" counts as "noRotation". The mode is just the fallback
            // for the two explicit flags.
            const bool placeOnly = mode == "onlyTranslation";
            model_.bones.push_back(
                {.name = json["name"].text(),
                 .parent = parent,
                 .setup = {readPoint(json, "x", "y"), readNumber(json["rotation"]),
                           readPoint(json, "scaleX", "scaleY", 1), readPoint(json, "shearX", "shearY")},
                 .inheritsRotation =
                     json["inheritRotation"].orElse(!placeOnly && !mode.starts_with("noRotation")).isSet(),
                 .inheritsScale = json["inheritScale"].orElse(!placeOnly && !mode.starts_with("noScale")).isSet()});
        }
        return !model_.bones.empty();
    }

    bool readSlots() {
        for (const Record& json : json_["slots"].values()) {
            const auto bone = indexOf(model_.bones, json["bone"].text());
            if (!bone) return false;
            model_.slots.push_back({json["name"].text(), *bone, json["attachment"].text(), readColor(json["color"]),
                                    blendNamed(json["blend"])});
        }
        return true;
    }

    bool readSkins() {
        for (const auto& [skin, slots] : skins_.entries()) {
            // Enters the skin even if nothing in it can be drawn, so that `Skeleton::setSkin`
            // still knows its name.
            model_.skins.try_emplace(skin);
            for (const auto& [slotName, attachments] : slots.entries()) {
                const auto slot = indexOf(model_.slots, slotName);
                if (!slot) return false;
                for (const auto& [name, json] : attachments.entries())
                    if (!readAttachment(skin, *slot, name, json)) return false;
            }
        }
        return true;
    }

    bool readAttachment(const std::string& skin, std::size_t slot, const std::string& name, const Record& json) {
        const std::string type = json["type"].text("region");
        // The ending matches both "mesh" and "linkedmesh".
        if (type != "region" && !type.ends_with("mesh")) return true; // Boxes, paths and points show nothing.
        // The picture goes by the path, else by the record's own name, else by the key it is
        // listed under.
        const auto region = atlas_.find(json["path"].orElse(json["name"]).text(name));
        if (region == atlas_.end()) return false;

        // A map does not move its entries when others are added, so the address of an attachment
        // can serve as its identity in deform timelines and poses.
        Attachment& attachment = model_.skins[skin][{slot, name}];
        attachment = {.page = region->second.page, .color = readColor(json["color"]), .deformedAs = {skin, name}};
        const std::size_t bone = model_.slots[slot].bone;
        if (type == "region") {
            shapeAsQuad(attachment, json, region->second, bone);
            return true;
        }
        if (json["parent"].absent()) return shapeAsMesh(attachment, json, region->second, bone);

        // A linked mesh borrows the parent's record rather than its finished attachment. The
        // parent may therefore be read later or belong to another skin, and its coordinates are
        // mapped onto this mesh's own region.
        const std::pair parent{json["skin"].text("default"), json["parent"].text()};
        if (json["deform"].orElse(true).isSet()) attachment.deformedAs = parent;
        return shapeAsMesh(attachment, skins_[parent.first][model_.slots[slot].name][parent.second], region->second,
                           bone);
    }

    static void shapeAsQuad(Attachment& attachment, const Record& json, const Region& region, std::size_t bone) {
        const Point scale = readPoint(json, "scaleX", "scaleY", 1);
        // Scales a unit square around the origin to the size of the uncut picture. At 100 by 40,
        // the top left corner (0, 0) becomes (-0.5, 0.5) and then (-50, 20), before turning and
        // moving. If a tenth was cut on the left, that edge starts at -40, so the picture stays
        // where it was drawn.
        const Transform placement = Transform::of(readPoint(json, "x", "y"), readNumber(json["rotation"]),
                                                  scale.x * readNumber(json["width"], region.original.width),
                                                  scale.y * readNumber(json["height"], region.original.height));
        const auto [left, top, right, bottom] = region.kept();
        for (const Point corner : {Point{left, top}, Point{right, top}, Point{right, bottom}, Point{left, bottom}}) {
            attachment.influences.push_back(
                {attachment.uvs.size(), bone, placement.apply(Point{corner.x - 0.5, 0.5 - corner.y})});
            attachment.uvs.push_back(region.onPage(corner));
        }
        // Two triangles that share the diagonal from top left to bottom right.
        attachment.triangles = {0, 1, 2, 0, 2, 3};
    }

    bool shapeAsMesh(Attachment& attachment, const Record& json, const Region& region, std::size_t bone) const {
        const auto uvs = json["uvs"].values();
        for (std::size_t at = 0; at + 1 < uvs.size(); at += 2)
            attachment.uvs.push_back(region.onPage({readNumber(uvs[at]), readNumber(uvs[at + 1])}));
        for (const Record& corner : json["triangles"].values()) {
            // The fallback of -1 makes a corner that is no integer fail the check as well.
            if (!isIndex(corner.integer(-1), attachment.uvs.size())) return false;
            attachment.triangles.push_back(corner.integer());
        }
        if (attachment.triangles.empty() || attachment.triangles.size() % 3 != 0) return false;

        const auto numbers = json["vertices"].values();
        // Plain vertices are an x and a y each, just as many numbers as the uvs. A weighted vertex
        // with one bone already takes five, so four of them give 20 numbers against 8 uvs.
        if (numbers.size() != uvs.size()) return readWeights(attachment, numbers);
        for (std::size_t vertex = 0; vertex < attachment.uvs.size(); ++vertex)
            attachment.influences.push_back(
                {vertex, bone, {readNumber(numbers[2 * vertex]), readNumber(numbers[2 * vertex + 1])}});
        return true;
    }

    /// For each vertex a count, and that many times a bone, a position and a weight.
    bool readWeights(Attachment& attachment, const std::vector<Record>& numbers) const {
        std::size_t at = 0;
        for (std::size_t vertex = 0; vertex < attachment.uvs.size(); ++vertex) {
            if (at >= numbers.size()) return false;
            // A count of 2 is followed by two groups of four, nine numbers in all. The check comes
            // before each group, so a count that is too large fails instead of reading past the
            // end.
            for (int left = numbers[at++].integer(); left > 0; --left, at += 4) {
                if (at + 4 > numbers.size() || !isIndex(numbers[at].integer(-1), model_.bones.size())) return false;
                attachment.influences.push_back({vertex,
                                                 static_cast<std::size_t>(numbers[at].integer()),
                                                 {readNumber(numbers[at + 1]), readNumber(numbers[at + 2])},
                                                 readNumber(numbers[at + 3])});
            }
        }
        // Numbers left over mean that the counts and the vertices do not belong together.
        return at == numbers.size();
    }

    bool readAnimations() {
        for (const auto& [name, json] : json_["animations"].entries()) {
            auto animation = readAnimation(name, json, model_);
            if (!animation) return false;
            model_.animations[name] = std::move(*animation);
        }
        return true;
    }

    Record json_;
    // By name, whichever form they came in; linked meshes find their parent's record here.
    Record skins_;
    const Atlas& atlas_;
    Model& model_;
};

} // namespace

double readNumber(const Record& value, double fallback) {
    constexpr double limit = 1e6;
    return std::clamp(value.number(fallback), -limit, limit);
}

Point readPoint(const Record& json, std::string_view xKey, std::string_view yKey, double fallback) {
    return {readNumber(json[xKey], fallback), readNumber(json[yKey], fallback)};
}

Color readColor(const Record& value) {
    // The padding supplies digits that were left out: "336699" gets ff as its alpha. A pair that
    // is not hexadecimal leaves `level` at 255.
    const std::string digits = value.text() + "ffffffff";
    const auto byte = [&](int index) {
        unsigned level = 255;
        std::from_chars(&digits[2 * index], &digits[2 * index + 2], level, 16);
        return level;
    };
    return rgb(byte(0), byte(1), byte(2), byte(3));
}

// Does not fall back to the default skin. `meshParts` does that itself, while its search for a
// deform needs exactly the skin it asks for.
const Attachment* Model::attachment(const std::string& skin, std::size_t slot, const std::string& name) const {
    const auto foundSkin = skins.find(skin);
    if (foundSkin == skins.end()) return nullptr;
    const auto found = foundSkin->second.find({slot, name});
    return found == foundSkin->second.end() ? nullptr : &found->second;
}

std::unique_ptr<const Model> readModel(const Record& json, const Atlas& atlas) {
    // Deform timelines point at attachments inside this model, so a copy of it would still refer
    // to the first one's skins.
    auto model = std::make_unique<Model>();
    if (!ModelReader(json, atlas, *model).read()) return nullptr;
    return model;
}

} // namespace torva::skeletal
