#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Object.h"
#include "engine/draw/Renderer.h"

// A keyframed animation of some objects, played by an Animator or a Rig. Moves and turns are offsets from, and scales
// factors of, the placement that the object has when the track is added; opacity is absolute.
//
//   Clip("open", 0.3f).Scale(frame, {{0, 0.6f}, {0.3f, 1, Ease::OutBack}}).Opacity(frame, {{0, 0}, {0.1f, 1}})
class Clip {
 public:
  enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Opacity };

  // One animated value of one object.
  struct Property {
    Ref<Object> object;
    Channel channel;

    bool operator==(const Property&) const = default;
    float Read() const;
    void Write(float value) const;
  };

  struct Track {
    Property property;
    float rest;
    Curve curve;

    float ValueAt(float time) const;
  };

  Clip(std::string name, float length) : name_(std::move(name)), length_(length) {}

  Clip& X(Object& object, Curve offset) { return Add(object, Channel::X, std::move(offset)); }
  Clip& Y(Object& object, Curve offset) { return Add(object, Channel::Y, std::move(offset)); }
  Clip& Rotation(Object& object, Curve degrees) { return Add(object, Channel::Rotation, std::move(degrees)); }
  Clip& ScaleX(Object& object, Curve factor) { return Add(object, Channel::ScaleX, std::move(factor)); }
  Clip& ScaleY(Object& object, Curve factor) { return Add(object, Channel::ScaleY, std::move(factor)); }
  Clip& Scale(Object& object, const Curve& factor) { return ScaleX(object, factor).ScaleY(object, factor); }
  Clip& Opacity(Object& object, Curve opacity) { return Add(object, Channel::Opacity, std::move(opacity)); }
  // Shows the frames one after another over the clip's length.
  Clip& Frames(SpriteView& view, std::vector<Sprite> frames);
  // Calls back whenever the playing passes that time.
  Clip& At(float time, std::function<void()> event);
  Clip& AtEnd(std::function<void()> event) { return At(length_, std::move(event)); }

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  const std::vector<Track>& Tracks() const { return tracks_; }

  // Where in the clip a playing stands that began `elapsed` seconds ago.
  float TimeAt(double elapsed, bool loop) const;
  void ShowFrames(float time) const;
  // Runs the events that a playing passes after `from` and up to `to` seconds since it began.
  void RaiseEvents(double from, double to, bool loop) const;

 private:
  struct FlipBook {
    Ref<SpriteView> view;
    std::vector<Sprite> frames;
  };
  struct TimedEvent {
    float time;
    std::function<void()> call;
  };

  Clip& Add(Object& object, Channel channel, Curve curve);

  std::string name_;
  float length_;
  std::vector<Track> tracks_;
  std::vector<FlipBook> flipBooks_;
  std::vector<TimedEvent> events_;
};
