/*
 * Turns the elapsed time of a playing into values on objects. The builder calls record tracks,
 * picture strips and timed events; the player asks TimeAt for the clip time, writes each track's
 * ValueAt through its property, then calls ShowFrames and RaiseEvents. A track's rest value is
 * read once, when it is added, so objects must stand in their resting placement while the clip is
 * built.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

float Clip::Property::Read() const {
  switch (channel) {
    case Channel::X:
      return object->LocalPosition().x;
    case Channel::Y:
      return object->LocalPosition().y;
    case Channel::Rotation:
      return object->LocalRotation();
    case Channel::ScaleX:
      return object->LocalScale().x;
    case Channel::ScaleY:
      return object->LocalScale().y;
    case Channel::Opacity:
      break;
  }
  return object->Opacity();
}

void Clip::Property::Write(float value) const {
  Object* const target = object.Get();
  // An empty reference is skipped, so the other tracks still run.
  if (target == nullptr) return;
  switch (channel) {
    case Channel::X:
      target->SetLocalPosition({value, target->LocalPosition().y});
      break;
    case Channel::Y:
      target->SetLocalPosition({target->LocalPosition().x, value});
      break;
    case Channel::Rotation:
      target->SetLocalRotation(value);
      break;
    case Channel::ScaleX:
      target->SetLocalScale({value, target->LocalScale().y});
      break;
    case Channel::ScaleY:
      target->SetLocalScale({target->LocalScale().x, value});
      break;
    case Channel::Opacity:
      target->SetOpacity(value);
      break;
  }
}

float Clip::Track::ValueAt(float time) const {
  const float value = curve.Evaluate(time);
  if (property.channel == Channel::Opacity) return value;
  // With a rest of 2, a curve value of 0.5 gives a scale of 1 but a position of 2.5.
  return property.channel == Channel::ScaleX || property.channel == Channel::ScaleY ? rest * value : rest + value;
}

Clip& Clip::Add(Object& object, Channel channel, Curve curve) {
  const Property property{object, channel};
  tracks_.push_back({property, property.Read(), std::move(curve)});
  return *this;
}

Clip& Clip::Frames(SpriteView& view, std::vector<Sprite> frames) {
  flipBooks_.push_back({view, std::move(frames)});
  return *this;
}

Clip& Clip::At(float time, std::function<void()> event) {
  events_.push_back({time, std::move(event)});
  return *this;
}

float Clip::TimeAt(double elapsed, bool loop) const {
  // At length 2, an elapsed time of 5 gives 1 when looping and 2 when held. A length of 0 cannot
  // go through fmod and takes the second way.
  return static_cast<float>(loop && length_ > 0 ? std::fmod(elapsed, length_) : std::min<double>(elapsed, length_));
}

void Clip::ShowFrames(float time) const {
  for (const FlipBook& book : flipBooks_) {
    const auto frame = static_cast<std::size_t>(time / length_ * static_cast<float>(book.frames.size()));
    // The very end of the clip gives an index equal to the frame count, hence the bound: of 4
    // frames over 2 seconds, time 1.2 shows frame 2 and time 2 shows frame 3.
    book.view->sprite = book.frames[std::min(frame, book.frames.size() - 1)];
  }
}

void Clip::RaiseEvents(double from, double to, bool loop) const {
  for (const TimedEvent& event : events_) {
    double moment = event.time;
    // A looping event that has passed moves to its first repeat after `from`. With length 2, an
    // event at 0.5 and a step from 4.4 to 4.6, it moves by 4 to 4.5 and is called.
    if (loop && length_ > 0 && moment <= from && from > 0)
      moment += (std::floor((from - moment) / length_) + 1) * length_;
    // The start of a step is left out, as the step before ended on it; only a step from 0 includes
    // it, so that an event at time 0 is called. An empty step calls nothing.
    if ((moment > from || from == 0) && moment <= to && from < to) event.call();
  }
}
