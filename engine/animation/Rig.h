#pragma once

#include <array>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"

// A cut-out figure in canvas units: images jointed beneath its object, and named clips that move them. Clips play on
// two tracks, the second over the first; what no clip moves returns to rest, and changes of clip are blended.
class Rig final : public Component {
 public:
  // Adds a part that was drawn in place on the figure's canvas with its pivot at its joint. Parts are drawn in the
  // order of the hierarchy: a part over its parent, and over the siblings added before it.
  Object& AddPart(const Sprite& sprite);
  Object& AddPart(const Sprite& sprite, Object& parent);
  // Add every part first.
  void Add(Clip clip);

  // Plays a clip at once, dropping the track's queue. Throws for an unknown name.
  void SetAnimation(int track, std::string_view name, bool loop);
  // Queues a clip to begin `delay` seconds after the one before it began, or, without a delay, when that one ends.
  void AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
  // Empty when the track has played nothing.
  std::string_view CurrentAnimation(int track) const;

  // 0 freezes it.
  float timeScale = 1;
  // Raised when a clip that does not loop has ended.
  Event completed;

 private:
  struct Animation {
    Clip clip;
    std::vector<std::size_t> joints;  // for each of the clip's tracks
  };
  struct Entry {
    const Animation* animation;
    bool loop;
    float delay;
  };
  struct Track {
    std::vector<Entry> entries;  // the playing one, then the queue
    double elapsed = 0;
  };
  struct Joint {
    Clip::Property property;
    float rest;
    float blendFrom;
    float value;
  };

  void Animate() override;
  const Animation& Find(std::string_view name) const;
  void BeginBlend();
  void Advance(Track& track, float seconds);
  void Pose();

  std::deque<Animation> animations_;
  std::vector<Joint> joints_;
  std::array<Track, 2> tracks_;
  float blendLeft_ = 0;
  bool settled_ = true;
};
