/*
 * Turns waypoints into sample points with running lengths, so that progress is looked up by
 * distance and not by curve parameter. Configure stores the waypoints before the start is known;
 * Build puts the start in front of them, samples the result and sums the lengths, which At then
 * searches. Build needs Configure first and may run again from another start, since it replaces
 * the layout and leaves the waypoints alone.
 */
#include "engine/tween/tween_path.h"

#include <algorithm>

namespace engine {

void TweenPath::Configure(std::span<const Vec3> waypoints, PathType type, int resolution) {
    waypoints_.assign(waypoints.begin(), waypoints.end());
    type_ = type;
    resolution_ = std::max(1, resolution);
    std::size_t segments = waypoints_.size();  // the start point comes first
    std::size_t perSegment = type_ == PathType::Linear ? 1 : static_cast<std::size_t>(resolution_);
    // With the start added, 3 waypoints on a curve at resolution 10 need 4 nodes and 31 samples.
    nodes_.reserve(segments + 1);
    samples_.reserve(segments * perSegment + 1);
    distances_.reserve(segments * perSegment + 1);
}

void TweenPath::Clear() {
    waypoints_.clear();
    nodes_.clear();
    samples_.clear();
    distances_.clear();
}

Vec3 TweenPath::Node(std::ptrdiff_t i) const {
    // Past either end, mirror the neighbour so the curve leaves along its chord.
    auto last = static_cast<std::ptrdiff_t>(nodes_.size()) - 1;
    // A first node at 2 and a second at 5 give 2 * 2 - 5 = -1. The min lets a lone node mirror
    // itself.
    if (i < 0) return nodes_[0] * 2.0f - nodes_[std::min<std::ptrdiff_t>(1, last)];
    if (i > last) return nodes_[static_cast<std::size_t>(last)] * 2.0f - nodes_[static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, last - 1))];
    return nodes_[static_cast<std::size_t>(i)];
}

void TweenPath::AddCurveSegment(std::size_t i) {
    auto k = static_cast<std::ptrdiff_t>(i);
    Vec3 p0 = Node(k - 1), p1 = Node(k), p2 = Node(k + 1), p3 = Node(k + 2);
    // Stops before t = 1, which is the next segment's first sample; Build adds the very last node
    // itself.
    for (int j = 0; j < resolution_; ++j) {
        float t = static_cast<float>(j) / static_cast<float>(resolution_);
        float t2 = t * t, t3 = t2 * t;
        // Uniform Catmull-Rom: passes through p1 at t = 0 and p2 at t = 1.
        samples_.push_back((p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
                           0.5f);
    }
}

void TweenPath::Build(Vec3 start, bool relative) {
    nodes_.clear();
    samples_.clear();
    distances_.clear();
    nodes_.push_back(start);
    for (Vec3 p : waypoints_) nodes_.push_back(relative ? start + p : p);
    if (type_ == PathType::Linear) {
        samples_.assign(nodes_.begin(), nodes_.end());
    } else {
        for (std::size_t i = 0; i + 1 < nodes_.size(); ++i) AddCurveSegment(i);
        samples_.push_back(nodes_.back());
    }
    float total = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        if (i > 0) total += Vec3::Distance(samples_[i - 1], samples_[i]);
        distances_.push_back(total);
    }
}

Vec3 TweenPath::At(float progress) const {
    if (samples_.empty()) return {};
    float total = distances_.back();
    // Eases that overshoot are held at the path's ends.
    if (progress >= 1.0f || total <= 0) return progress >= 1.0f ? samples_.back() : samples_.front();
    if (progress <= 0.0f) return samples_.front();
    float d = progress * total;
    auto it = std::upper_bound(distances_.begin(), distances_.end(), d);
    // With distances 0, 4, 10 and progress 0.7, d is 7, i is 2 and t is (7 - 4) / 6 = 0.5.
    auto i = static_cast<std::size_t>(it - distances_.begin());  // first sample past d; 1 <= i < size
    float from = distances_[i - 1], span = distances_[i] - from;
    float t = span > 0 ? (d - from) / span : 0.0f;
    return Vec3::Lerp(samples_[i - 1], samples_[i], t);
}

}  // namespace engine
