/*
 * Poses a cut-out figure from clips whose tracks are mapped to shared joints, one for each
 * property. Animate counts down the blend, advances both tracks and calls Pose, which rebuilds the
 * joints from rest, lays the tracks over them in order, mixes in the pose held at the last change
 * and writes the result. Once nothing moves, settled_ stops this work until an animation is set or
 * queued.
 */
#include "engine/animation/Rig.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {
constexpr float kBlendSeconds = 0.1f;
}

Object& Rig::AddPart(const Sprite& sprite) { return AddPart(sprite, GetObject()); }

Object& Rig::AddPart(const Sprite& sprite, Object& parent) {
  Vec2 joint = -sprite.Data().frame.Centre();
  // Takes the positions above off the joint's place on the canvas, so the parent must be the rig's
  // object or lie beneath it. A joint at (10, 40) under a part at (4, 30) gets (6, 10).
  for (const Object* above = &parent; above != &GetObject(); above = above->Parent()) joint -= above->LocalPosition();
  Object& part = parent.AddChild(sprite.Data().name, joint);
  part.Add<Image>(sprite);
  return part;
}

void Rig::Add(Clip clip) {
  std::vector<std::size_t> joints;
  for (const Clip::Track& track : clip.Tracks()) {
    joints.push_back(std::ranges::find(joints_, track.property, &Joint::property) - joints_.begin());
    // The index just stored is one past the end, and this push makes it valid. The first clip to
    // name a property sets its rest.
    if (joints.back() == joints_.size()) joints_.push_back({track.property, track.rest, track.rest, track.rest});
  }
  animations_.push_back({std::move(clip), std::move(joints)});
}

const Rig::Animation& Rig::Find(std::string_view name) const {
  for (const Animation& animation : animations_) {
    if (animation.clip.Name() == name) return animation;
  }
  throw std::out_of_range("the rig has no animation \"" + std::string(name) + "\"");
}

void Rig::SetAnimation(int track, std::string_view name, bool loop) {
  const Entry entry{&Find(name), loop, 0};
  Track& playing = tracks_.at(track);
  // A figure that is not on show, or frozen, takes its pose at once.
  if (!playing.entries.empty() && IsActiveAndEnabled() && timeScale > 0) {
    // Must save the values on show before Pose replaces them. With the whole blend left, Pose
    // writes them back unchanged, so nothing jumps.
    BeginBlend();
  } else {
    blendLeft_ = 0;
  }
  playing.entries.assign(1, entry);
  playing.elapsed = 0;
  Pose();
}

void Rig::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  std::vector<Entry>& entries = tracks_.at(track).entries;
  if (entries.empty()) return SetAnimation(track, name, loop);
  // Without a delay the wait is the previous clip's length, so a looping clip is left after one
  // pass.
  entries.push_back({&Find(name), loop, delay > 0 ? delay : entries.back().animation->clip.Length()});
  settled_ = false;
}

std::string_view Rig::CurrentAnimation(int track) const {
  const std::vector<Entry>& entries = tracks_.at(track).entries;
  return entries.empty() ? std::string_view() : entries.front().animation->clip.Name();
}

void Rig::BeginBlend() {
  for (Joint& joint : joints_) joint.blendFrom = joint.value;
  blendLeft_ = kBlendSeconds;
}

void Rig::Animate() {
  const float seconds = Time::Delta() * timeScale;
  if (settled_ || seconds <= 0) return;
  blendLeft_ = std::max(0.0f, blendLeft_ - seconds);
  for (Track& track : tracks_) Advance(track, seconds);
  Pose();
}

void Rig::Advance(Track& track, float seconds) {
  if (track.entries.empty()) return;
  const Entry playing = track.entries.front();
  const double before = std::exchange(track.elapsed, track.elapsed + seconds);
  const double now = track.elapsed;
  if (track.entries.size() > 1 && now >= track.entries[1].delay) {
    // The overshoot carries over: with a delay of 1, a step of 0.1 from 0.95 starts the next clip
    // at 0.05. The cap of one step counts when the delay had already passed at queueing.
    track.elapsed = std::min<double>(now - track.entries[1].delay, seconds);
    track.entries.erase(track.entries.begin());
    BeginBlend();
  }
  const Clip& clip = playing.animation->clip;
  clip.RaiseEvents(before, now, playing.loop);
  // True only in the step that crosses the end, so a clip that is replaced earlier never raises
  // it.
  if (!playing.loop && before < clip.Length() && now >= clip.Length()) completed.Raise();
}

void Rig::Pose() {
  settled_ = blendLeft_ == 0;
  for (Joint& joint : joints_) joint.value = joint.rest;
  for (const Track& track : tracks_) {
    if (track.entries.empty()) continue;
    const Entry& playing = track.entries.front();
    const Clip& clip = playing.animation->clip;
    const float time = clip.TimeAt(track.elapsed, playing.loop);
    for (std::size_t i = 0; i < clip.Tracks().size(); ++i) {
      joints_[playing.animation->joints[i]].value = clip.Tracks()[i].ValueAt(time);
    }
    clip.ShowFrames(time);
    if (playing.loop || track.entries.size() > 1 || track.elapsed < clip.Length()) settled_ = false;
  }
  for (Joint& joint : joints_) {
    // The old pose's share falls from 1 to 0: with 0.025 seconds left it is 0.25.
    joint.value = Lerp(joint.value, joint.blendFrom, blendLeft_ / kBlendSeconds);
    joint.property.Write(joint.value);
  }
}
