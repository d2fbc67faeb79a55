/*
 * Switches a ball's ice, bird, web and key or lock pictures along with its state. Each setter
 * stores the new state first, so the state holds even where the template lacks the ice, bird or
 * web. Ice and webs that go stay visible until their closing effect has ended.
 */
#include <algorithm>

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/Templates.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/AudioManager.h"
#include "gameplay/ball/BallControl.h"
#include "gameplay/ball/BallSprites.h"

namespace {
constexpr float kIceBurstSeconds = 2;
constexpr float kIceFadeSeconds = 0.5f;
}  // namespace

void BallControl::Awake() {
  if (skeletonAnimationWeb) Listen(skeletonAnimationWeb->completed, [this] { WebFractureComplete(); });
}

void BallControl::SetIceLayerCount(int layers) {
  // Negative counts become 0. The former count tells a loss, which bursts, from a gain, which does
  // not.
  const int before = std::exchange(iceLayerCount, std::max(layers, 0));
  if (!objIce) return;
  Object& ice = objIce->GetObject();
  if (iceLayerCount > 0) {
    const std::vector<Sprite>& looks = BallSprites::Instance()->iceSprites;
    // Pictures are chosen by layers left, and counts beyond the table share the last one: 5 layers
    // with 3 pictures take index 2.
    objIce->sprite = looks.at(std::min<std::size_t>(iceLayerCount, looks.size()) - 1);
  }
  // The last layer stays in sight while it fades.
  ice.SetActive(iceLayerCount > 0 || before > 0);
  if (iceLayerCount >= before) return;

  Destroy(Instantiate("ParticleIce", GetObject()), kIceBurstSeconds);
  if (iceLayerCount == 0) tween::Fade(*objIce, 0, kIceFadeSeconds).OnComplete(ice, [&ice] { ice.SetActive(false); });
}

void BallControl::SetHasBird(bool value) {
  hasBird = value;
  if (objBird) objBird->SetActive(value);
}

void BallControl::SetHasWeb(bool value) {
  const bool hadWeb = std::exchange(hasWeb, value);
  if (!skeletonAnimationWeb) return;
  // A web just lost stays active so that its fracture can be seen; WebFractureComplete hides it.
  skeletonAnimationWeb->GetObject().SetActive(hasWeb || hadWeb);
  if (hasWeb) {
    skeletonAnimationWeb->SetAnimation(0, "start", false);
  } else if (hadWeb) {
    skeletonAnimationWeb->SetAnimation(0, "fracture", false);
    AudioManager::Instance()->PlayEffect("web_break");
  }
}

void BallControl::WebFractureComplete() {
  // The handler hears the end of the "start" animation as well, and then the web has to stay.
  if (!hasWeb) skeletonAnimationWeb->GetObject().SetActive(false);
}

void BallControl::SetHasKey(bool value) {
  hasKey = value;
  ShowKeyOrLock(value, true);
}

void BallControl::SetHasLock(bool value) {
  hasLock = value;
  ShowKeyOrLock(value, false);
  if (!value) AudioManager::Instance()->PlayEffect("unlock");
}

void BallControl::ShowKeyOrLock(bool shown, bool isKey) {
  // Key and lock share one renderer, so setting either replaces the other's picture and clearing
  // either hides both.
  spriteKeyLock->sprite = isKey ? BallSprites::Instance()->keySprite : BallSprites::Instance()->lockSprite;
  spriteKeyLock->GetObject().SetActive(shown);
}
