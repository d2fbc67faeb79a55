/*
 * Builds the two canvases that panels need in a scene: one with a full-screen mask handed to
 * UIPanelViews, and one with an advert strip that slides in from the bottom edge. The strip's
 * clips are chosen by the animator's "status" integer, compared with values of BottomAds, which
 * holds a reference to that same animator.
 */
#include "scenes/panels/PanelRoot.h"

#include "crosspromo/BottomAds.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"
#include "scenes/kit/Kit.h"
#include "scenes/promo/PromoViews.h"
#include "ui/manager/UIPanelViews.h"

namespace {

constexpr Vec2 kStripSize{kScreenSize.x, 78};
constexpr float kSlideSeconds = 0.25f;

void BuildAdvertStrip(Object& sceneRoot) {
  Object& canvas = Canvas::Make(sceneRoot, "BottomAds", {SortingLayer::Panels, 1});
  // The centre lies half the screen plus half the strip below the middle, so the strip's top edge
  // meets the screen's bottom edge, and a rise of one strip height, 78, brings it fully into view.
  Object& strip = kit::Field(canvas, "ui/strip", {0, -(kScreenSize.y + kStripSize.y) / 2}, kStripSize).SetName("Strip");
  strip.Add<Control>(kStripSize);

  // At rest it lies just below the screen, and is not drawn.
  auto& animator = canvas.Add<Animator>();
  animator.Add(Clip("away", 0).Y(strip, {{0, 0}}).Opacity(strip, {{0, 0}}))
      .Initial()
      .OnInteger("status", BottomAds::Initial);
  animator
      .Add(Clip("in", kSlideSeconds)
               .Y(strip, {{0, 0}, {kSlideSeconds, kStripSize.y, Ease::OutQuad}})
               .Opacity(strip, {{0, 1}}))
      .OnInteger("status", BottomAds::Shown);
  // It leaves the opacity alone, so that a strip that never came in is not seen going out.
  animator
      .Add(Clip("out", kSlideSeconds).Y(strip, {{0, kStripSize.y}, {kSlideSeconds, 0, Ease::InQuad}}).AtEnd([&strip] {
        strip.SetOpacity(0);
      }))
      .OnInteger("status", BottomAds::Hidden);

  auto& ads = canvas.Add<BottomAds>();
  ads.animator = animator;
  ads.iconAd = AddIconRow(strip);
}

}  // namespace

void BuildPanelRoot(Object& sceneRoot) {
  Object& root = Canvas::Make(sceneRoot, "UIPanelViews", {SortingLayer::Panels});
  Object& mask = root.AddChild("PanelMask").SetActive(false);
  mask.Add<Image>("ui/white", kScreenSize).color = kBlack.WithAlpha(0);
  mask.Add<Control>(kScreenSize);
  root.Add<UIPanelViews>().objMask = mask;

  BuildAdvertStrip(sceneRoot);
}
