/*
 * Builds an `Animation` from its JSON record, with bone, slot, bone and mesh names looked up in a
 * model that has already been read. All keyed values go through `timeline`, which takes a reader
 * for the value and adds the time and the curve. A fault does not stop the reading but clears
 * `sound_`, and `read` looks at that flag at the end and gives nothing if it was cleared. The
 * result is moved out, so a reader serves for one `read`.
 */
#include "platform/skeleton/reading.hpp"

namespace torva::skeletal {
namespace {

/// The control points come as a list of four, or as the fields "curve", "c2", "c3" and "c4".
Curve readCurve(const Record& key) {
    const Record curve = key["curve"];
    if (curve.is("stepped")) return {Curve::Kind::Stepped};
    // A number here is the first control point's x, and the other three stand in fields of their
    // own. With "curve" 0.25, "c2" 0.1, "c3" 0.75 and no "c4" the points are (0.25, 0.1) and
    // (0.75, 1).
    if (curve.isNumber()) return {Curve::Kind::Bezier, readPoint(key, "curve", "c2"), readPoint(key, "c3", "c4", 1)};
    if (!curve.isList()) return {};
    return {Curve::Kind::Bezier,
            {readNumber(curve[1]), readNumber(curve[2])},
            {readNumber(curve[3], 1), readNumber(curve[4], 1)}};
}

class AnimationReader {
public:
    AnimationReader(const std::string& name, const Model& model) : model_(model), animation_{name} {}

    std::optional<Animation> read(const Record& json) {
        for (const auto& [bone, timelines] : json["bones"].entries())
            readBone(bone, timelines);
        for (const auto& [slot, timelines] : json["slots"].entries())
            readSlot(slot, timelines);
        for (const auto& [skin, slots] : json["deform"].orElse(json["ffd"]).entries())
            for (const auto& [slot, meshes] : slots.entries())
                readDeforms(skin, find(model_.slots, slot), meshes);
        animation_.drawOrder =
            timeline(json["drawOrder"].orElse(json["draworder"]), [this](const Record& key) { return order(key); });
        animation_.events = timeline(json["events"], nameOf);
        return sound_ ? std::optional(std::move(animation_)) : std::nullopt;
    }

private:
    static std::string nameOf(const Record& key) { return key["name"].text(); }

    template <class Named>
    std::size_t find(const std::vector<Named>& list, std::string_view name) {
        const auto index = indexOf(list, name);
        if (!index) sound_ = false;
        // An unknown name gives index 0 only so that reading can go on; the cleared flag keeps
        // that index from reaching a caller.
        return index.value_or(0);
    }

    template <class ReadValue>
    Timeline<std::invoke_result_t<ReadValue, Record>> timeline(const Record& keys, ReadValue readValue) {
        Timeline<std::invoke_result_t<ReadValue, Record>> result;
        for (const Record& key : keys.values()) {
            const double time = readNumber(key["time"]);
            // Keys may share a time but not go back, and the first may not lie before 0: 0, 0.5,
            // 0.5 passes and 0.5, 0.2 does not.
            if (time < (result.empty() ? 0 : result.back().time)) sound_ = false;
            result.push_back({time, readValue(key), readCurve(key)});
            // The duration is the latest key of all timelines, events and draw order included.
            animation_.duration = std::max(animation_.duration, time);
        }
        return result;
    }

    void readBone(const std::string& name, const Record& json) {
        // The fallback is the value that changes nothing: a scale key with only "x" 2 reads as (2,
        // 1).
        const auto points = [&](std::string_view kind, double fallback) {
            return timeline(json[kind], [=](const Record& key) { return readPoint(key, "x", "y", fallback); });
        };
        animation_.bones.push_back(
            {find(model_.bones, name),
             timeline(json["rotate"], [](const Record& key) { return readNumber(key["angle"]); }),
             points("translate", 0), points("scale", 1), points("shear", 0)});
    }

    void readSlot(const std::string& name, const Record& json) {
        animation_.slots.push_back(
            {find(model_.slots, name), timeline(json["attachment"], nameOf),
             timeline(json["color"], [](const Record& key) { return readColor(key["color"]); })});
    }

    void readDeforms(const std::string& skin, std::size_t slot, const Record& meshes) {
        for (const auto& [name, keys] : meshes.entries()) {
            // The deform keeps this pointer, so the model's attachment must outlive the animation.
            const Attachment* mesh = model_.attachment(skin, slot, name);
            if (!mesh) continue; // One that shows nothing.
            animation_.deforms.push_back(
                {mesh, timeline(keys, [&](const Record& key) { return offsets(key, mesh->influences.size()); })});
        }
    }

    Deform offsets(const Record& key, std::size_t count) {
        Deform deform(count);
        // The numbers are a flat run of x and y, and "offset" counts numbers, not points: from 3,
        // the values 5 and 7 become the y of point 1 and the x of point 2. Points outside the run
        // keep their initial value.
        std::size_t at = std::max(0, key["offset"].integer());
        for (const Record& number : key["vertices"].values()) {
            if (at / 2 >= count) sound_ = false;
            if (!sound_) break;
            (at % 2 == 0 ? deform[at / 2].x : deform[at / 2].y) = readNumber(number);
            ++at;
        }
        return deform;
    }

    /// The slots that the key names go to their places, and the others fill the gaps in setup order.
    DrawOrder order(const Record& key) {
        const std::size_t count = model_.slots.size();
        // One past the last slot index, so it can't be mistaken for a slot.
        const std::size_t vacant = count;
        DrawOrder places(count, vacant);
        std::vector<bool> moved(count);
        for (const Record& move : key["offsets"].values()) {
            const std::size_t slot = find(model_.slots, move["slot"].text());
            // A negative offset that leads before the first place wraps round to a huge number, so
            // the one check against `count` catches both ends.
            const std::size_t place = slot + move["offset"].integer();
            if (!sound_ || place >= count || places[place] != vacant || moved[slot]) {
                sound_ = false;
                return {};
            }
            places[place] = slot;
            moved[slot] = true;
        }
        // Of four slots with slot 0 moved by 2, the places are first [-, -, 0, -] and then [1, 2,
        // 0, 3]. As many places are vacant as slots are unmoved, so the search always finds one.
        auto gap = places.begin();
        for (std::size_t slot = 0; slot < count; ++slot) {
            if (moved[slot]) continue;
            gap = std::find(gap, places.end(), vacant);
            *gap = slot;
        }
        return places;
    }

    const Model& model_;
    Animation animation_;
    bool sound_ = true;
};

} // namespace

std::optional<Animation> readAnimation(const std::string& name, const Record& json, const Model& model) {
    return AnimationReader(name, model).read(json);
}

} // namespace torva::skeletal
