#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "gameplay/ball/BallType.h"
#include "gameplay/path/PathPlace.h"

class Canvas;
class CurveCreator;
class MainStart;
class Rig;
class SphereCollider;
class SpriteRenderer;

// Every ball: in a chain, in the magazine or in flight. Its chain decides when it moves and when it goes; the ball
// carries that out, with its rolling, its overlays and its special ways of leaving.
class BallControl final : public Component {
 public:
  // The scale of a ball's object at the level's normal ball size.
  static constexpr float kScale = 0.56f;
  // Match colours that no palette holds.
  static constexpr Color kStoneColor{1, 0, 0, 0};
  static constexpr Color kBurnColor{2, 0, 0, 0};
  static constexpr Color kMulticolor = kWhite;

  // Rolling
  CurveCreator& CcObject();
  void SetCcObject(Ref<CurveCreator> path) { ccObject = path; }
  PathPlace Place() const { return {c, t}; }
  void SetPlace(PathPlace place);
  void LocalUpdate(float speed);
  void AnimationOfBall(float speed);
  // Turns the ball's -x axis toward a world point.
  void Face(Vec2 point);

  // State and overlays
  bool IsNamed(std::string_view name) const { return GetObject().Name() == name; }
  bool IsMatchable() const;
  int Index() const { return index; }
  void SetIndex(int colorIndex);
  int IceLayerCount() const { return iceLayerCount; }
  void SetIceLayerCount(int layers);
  bool HasBird() const { return hasBird; }
  void SetHasBird(bool value);
  bool HasWeb() const { return hasWeb; }
  void SetHasWeb(bool value);
  bool HasKey() const { return hasKey; }
  void SetHasKey(bool value);
  bool HasLock() const { return hasLock; }
  void SetHasLock(bool value);
  int SortingOrder() const;
  void ChangesortingOrder(int order);

  // Leaving. A bird is freed and a key released once, whichever way the ball goes.
  void TryReleaseKey();
  void ReleaseBirdAndKey();
  // Does not take the ball out of its chain's list; a burn ball does that itself a second later.
  void DestroyMe();
  // Run it on the chain: it has bookkeeping to do even when the ball has gone meanwhile.
  static Sequence TryBurn(Ref<BallControl> ball, float time);

  // Bound by the template. The ice, bird and web overlays may be absent.
  BallType ballType = BallType::NomalBall;
  int lineIndex = 0;
  float convertSpeed = 1;  // rolling frames a point of travel
  Ref<Canvas> group;       // on the ball's object: the ball and its overlays take one place in the picture
  Ref<Object> body;        // all that is seen of the ball
  Ref<SpriteRenderer> sprite;
  Ref<SphereCollider> collider;
  Ref<SpriteRenderer> objIce;
  Ref<Object> objBird;
  Ref<Rig> skeletonAnimationWeb;
  Ref<SpriteRenderer> spriteKeyLock;
  Ref<Object> objBurn;       // a burn ball's burning look
  Ref<Object> objExplosion;  // and what takes its place
  bool ItsBall = true;       // clear on an insertion marker, which neither zones nor the path's end care about

  Ref<MainStart> msScript;
  int c = 0;
  float t = 0;
  Color matchColor = kMulticolor;  // the ball's identity in every same-colour test
  bool isSetToEndDestroy = false;  // a freed stone: reaching the hole loses nothing
  bool isDestroying = false;       // burning, or exploded
  bool isBurned = false;           // a spreading fire will reach it
  bool keyIsComing = false;        // a key is flying to its lock

 private:
  void Awake() override;
  void OnDestroy() override;

  void ShowFrame(int frame);
  void ShowKeyOrLock(bool shown, bool isKey);
  void WebFractureComplete();
  void FreeBird();
  void Explode();
  void RemoveFromMainStart();

  Ref<CurveCreator> ccObject;
  float moved = 0;  // travel, in frames, not yet turned into a frame step
  int spriteIndex = 0;
  int index = 0;
  int iceLayerCount = 0;
  bool hasBird = false;
  bool hasWeb = false;
  bool hasKey = false;
  bool hasLock = false;
  bool hasExploded = false;
};
