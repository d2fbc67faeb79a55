/*
 * Builds the settings dialog: round switches for sound and music on a stage, and below them six
 * buttons in two columns. Taps go to handlers of UISetting. The builder also gives that class the
 * parts it has to change later: the title, the faces of both switches, the list of flags and the
 * image on the language button.
 */
#include "foundation/text/Language.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/settings/SettingsTemplates.h"
#include "ui/settings/UISetting.h"

namespace {

using Frame = kit::Dialog<UISetting>;

constexpr float kSwitchDiameter = 92;
constexpr Vec2 kButtonSize{250, 64};

// The two looks of one switch. They lie on the same spot, so showing one means hiding the other.
struct SwitchFaces {
  Object& on;
  Object& off;
};

Object& AddFace(Object& button, const std::string& icon, kit::Hue hue) {
  Object& face = button.AddChild("Face");
  // Both sprites are sized from the switch's diameter: the disc is 115 across and the icon about
  // 66, while the tap area stays at 92.
  kit::Icon(face, kit::InHue("ui/round", hue), {}, kSwitchDiameter * 1.25f);
  kit::Icon(face, icon, {}, kSwitchDiameter * 0.72f);
  return face;
}

SwitchFaces AddSwitch(Button& button, std::string_view name, const std::string& icon) {
  Object& object = button.GetObject().SetName(name);
  // The sprite for the off state is found by its name, the icon's name with "-off" added, so a new
  // switch needs both sprites.
  return {AddFace(object, icon, kit::Green), AddFace(object, icon + "-off", kit::Red)};
}

void AddSwitches(const Frame& frame) {
  Object& stage = kit::Stage(frame, {0, 120}, {516, 140});
  kit::Mascot(stage, kit::Mood::Calm, {0, 6}, 0.47f);
  const auto hotspot = [&](float x, auto handler) -> Button& {
    return kit::Hotspot(stage, {x, 0}, Vec2(kSwitchDiameter)).OnTap(*frame, handler);
  };
  const SwitchFaces sound = AddSwitch(hotspot(-166, &UISetting::OnButtonSoundTadped), "Sound", "ui/icon-sound");
  frame->soundOn = sound.on;
  frame->soundOff = sound.off;
  const SwitchFaces music = AddSwitch(hotspot(166, &UISetting::OnButtonMusicTadped), "Music", "ui/icon-music");
  frame->musicOn = music.on;
  frame->musicOff = music.off;
}

// The button's icon is the current language's flag.
void AddLanguageButton(const Frame& frame, Vec2 at) {
  // Languages count from 1 and the list from 0, so a language's flag is at its number less one.
  for (int language = 1; language <= Language::kCount; ++language)
    frame->languageSprites.push_back(FlagSprite(language));
  // This refers to an element of the list, so the list must be complete by now: adding to it later
  // could move its elements. The first flag is a placeholder that gives the button its icon.
  const Sprite& flag = frame->languageSprites.front();
  Button& button =
      frame.Button(TextId::Language, kit::Blue, at, kButtonSize, flag).OnTap(&UISetting::OnButtonLanguageTadped);
  // The icon is found by its object's name, which has to equal the name of the sprite. The result
  // is used without a check, so the child must exist.
  frame->languageImage = button.GetObject().FindChild(flag.Data().name)->Get<Image>();
}

}  // namespace

Object& BuildSettingsPanel(Object& parent) {
  const Frame frame(parent, {}, {630, 530});
  // The title is built empty and handed over, so that the panel can set its text.
  frame->textTitle = frame.Title();
  frame.CloseButton();
  AddSwitches(frame);

  AddLanguageButton(frame, {-133, -6});
  frame.Button(TextId::Help, kit::Blue, {133, -6}, kButtonSize, "ui/icon-help").OnTap(&UISetting::OnButtonHelpTadped);
  frame.Button(TextId::RateUs, kit::Green, {-133, -88}, kButtonSize, "ui/icon-rate")
      .OnTap(&UISetting::OnButtonRateUsTadped);
  frame.Button(TextId::Share, kit::Green, {133, -88}, kButtonSize, "ui/icon-share")
      .OnTap(&UISetting::OnButtonShareTadped);
  frame.Button(TextId::RemoveAds, kit::Blue, {-133, -170}, kButtonSize, "ui/icon-no-ads")
      .OnTap(&UISetting::OnButtonRemoveAdsTadped);
  frame.Button(TextId::Exit, kit::Red, {133, -170}, kButtonSize, "ui/icon-exit").OnTap(&UISetting::OnButtonExitTadped);
  return frame.Root();
}
