/*
 * Sums up weighted clip samples in slots, one for each animated property however many clips drive
 * it, and writes the blends to the nodes in one go. `Add` may be called several times before an
 * `Apply`, which clears the sums for the next round. A clip's tracks are matched to slots when it
 * is first added and the match is kept, so a target that is missing then stays unbound in this
 * pose.
 */
#include "engine/animation/pose.h"

#include <algorithm>

namespace qf {

void Pose::Add(const Ref<AnimationClip>& clip, float time, float weight) {
    if (!clip || !root || weight <= 0) {
        return;
    }
    const Binding& binding = BindingOf(clip);
    for (std::size_t index = 0; index < binding.size(); ++index) {
        if (!binding[index]) {
            continue;
        }
        const AnimationClip::Track& track = clip->tracks[index];
        Slot& slot = slots[*binding[index]];
        Vec4 value = track.ValueAt(time);
        // Quaternions only add up to the rotation between them when they lie on the same side.
        if (track.target.property == AnimationClip::Property::Orientation &&
            glm::dot(value, slot.weights.x > 0 ? slot.sum : slot.rest) < 0) {
            // A negated quaternion is the same rotation. The first sample is aligned with the rest
            // value, later ones with the sum so far.
            value = -value;
        }
        // Both are scaled by `parts`, so that a part with a factor of 0 gains neither value nor
        // weight.
        slot.sum += value * track.parts * weight;
        slot.weights += track.parts * weight;
    }
}

void Pose::Apply() {
    // Holds copies, because a hook that adds a clip may grow `slots` and move its elements.
    std::vector<std::pair<AnimatedProperty, Vec4>> switches;
    for (Slot& slot : slots) {
        // A slot that had weight last time but has none now is written once more, which puts its
        // rest value back; after that it is left alone.
        if (slot.weights + slot.lastWeights != Vec4(0) && slot.property.IsAlive()) {
            if (slot.property.Kind() == AnimationClip::Property::Active) {
                switches.emplace_back(slot.property, slot.Blended());
            } else {
                slot.property.Set(slot.Blended());
            }
        }
        // Cleared before the switches run, so that a hook which adds to this pose starts a new
        // round.
        slot.lastWeights = std::exchange(slot.weights, Vec4(0));
        slot.sum = Vec4(0);
    }

    // Last, so that the hooks they run see the finished pose.
    for (const auto& [property, value] : switches) {
        if (property.IsAlive()) {
            property.Set(value);
        }
    }
}

Vec4 Pose::Slot::Blended() const {
    // Parts that no clip touches keep their value; Euler angles can't be read back faithfully.
    Vec4 value = property.Kind() == AnimationClip::Property::Rotation ? rest : property.Get();
    for (int part = 0; part < Vec4::length(); ++part) {
        if (weights[part] > 0 || lastWeights[part] > 0) {
            // With a rest value of 10 and one clip at 20 with weight 0.25, the sum is 5 and the
            // result 5 + 10 * 0.75 = 12.5.
            value[part] = sum[part] + rest[part] * (1 - weights[part]);
        }
    }
    return value;
}

const Pose::Binding& Pose::BindingOf(const Ref<AnimationClip>& clip) {
    const auto [entry, isNew] = bindings.try_emplace(clip);
    if (isNew) {
        for (const AnimationClip::Track& track : clip->tracks) {
            entry->second.push_back(SlotOf(track.target));
        }
    }
    return entry->second;
}

std::optional<std::size_t> Pose::SlotOf(const AnimationClip::Target& target) {
    const std::optional<AnimatedProperty> property = AnimatedProperty::Bind(*root, target);
    if (!property) {
        return std::nullopt;
    }
    const auto known =
        std::ranges::find_if(slots, [&](const Slot& slot) { return slot.property.IsSameAs(*property); });
    const auto index = static_cast<std::size_t>(known - slots.begin());
    if (known == slots.end()) {
        // The value at this moment becomes the rest value for as long as the pose lives.
        slots.push_back({*property, property->Get()});
    }
    return index;
}

}  // namespace qf
