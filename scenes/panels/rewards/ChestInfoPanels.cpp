/*
 * Builds the two dialogs that explain how a chest is earned, one for the level chest and one for
 * the star chest. AddExplanation lays out the common part and returns an empty object at the
 * goal's place, which each builder then fills with its own picture. The level chest's words depend
 * on progress and language, so a component writes them when it is enabled; the star chest's are
 * set while building.
 */
#include "foundation/player/StarChestModel.h"
#include "foundation/text/MultiLanguage.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/rewards/RewardTemplates.h"
#include "ui/rewards/LevelChestItem.h"
#include "ui/rewards/UIStarChestInfo.h"

namespace {

constexpr Vec2 kFrameSize{620, 540};
constexpr Vec2 kGoal{-140, 0};
constexpr Vec2 kSentence{0, -23};
constexpr Vec2 kSentenceBox{500, 80};
constexpr float kPrizesCentre = 86;
constexpr float kPrizePitch = 80;

// Words the level chest's goal whenever it is shown, since the panel outlasts a change of language.
class LevelGoal final : public Component {
 public:
  Ref<Text> number;
  Ref<Text> sentence;

 private:
  // Both references must be set before this runs. The builder fills them right after adding the
  // component.
  void OnEnable() override {
    const std::string level = std::to_string(LevelChestItem::NextChestLevel());
    number->SetText(level);
    sentence->SetText(MultiLanguage::GetLanguageStringById(TextId::ReachLevel) + " " + level + " " +
                      MultiLanguage::GetLanguageStringById(TextId::ToOpen));
  }
};

// Lays out what both panels share: on a stage the way from a goal to the chest, then the kinds of reward, then the
// button. Returns the goal's place.
Object& AddExplanation(Object& body, UIBasePanel& panel, kit::ChestKind kind, std::initializer_list<Sprite> prizes) {
  Object& stage = kit::Stage(body, {0, 116}, {510, 186});
  kit::Glow(stage, {124, 0}, 240);
  kit::Chest(stage, kind, {124, -2}, 0.7f);
  kit::Icon(stage, "ui/arrow", {6, 0}, 64).GetObject().SetLocalRotation(-90);
  kit::Twinkles(stage, {}, {470, 160});

  Object& rewards = kit::Well(body, {0, -112}, {510, 84});
  kit::Label(rewards, TextId::Reward, kit::Plain(28), {-158, 0}, {160, 60});
  // Centres the row of prizes on 86. Three prizes stand at 6, 86 and 166, and four at -34, 46, 126
  // and 206. Four icons of 72 then reach from -70 to 242, between the label, which ends at -78,
  // and the well's edge at 255, so a fifth would not fit.
  float x = kPrizesCentre - kPrizePitch * static_cast<float>(prizes.size() - 1) / 2;
  for (const Sprite& prize : prizes) {
    kit::Icon(rewards, prize, {x, 0}, 72);
    x += kPrizePitch;
  }

  // The handler belongs to the base panel, so one button serves both kinds of dialog.
  kit::PillButton(body, TextId::Ok, kit::Green, {0, -200}).OnTap(panel, &UIBasePanel::OnCloseButtonTaped);
  return stage.AddChild("Goal", kGoal);
}

}  // namespace

Object& BuildLevelChestInfoPanel(Object& parent) {
  const kit::Dialog<UIBasePanel> frame(parent, TextId::LevelChest, kFrameSize);
  frame.CloseButton();
  Object& goal = AddExplanation(frame, *frame, kit::ChestKind::Level, {"ui/gems-2", "ui/booster-0", "ui/gems-3"});
  kit::Icon(goal, "ui/round-blue", {0, 10}, 160);
  auto& words = goal.Add<LevelGoal>();
  words.number = kit::GoldLabel(goal, {}, 58, {0, 16}, {92, 76});
  kit::Tag(goal, TextId::Level, {0, -52}, {140, 40});
  words.sentence = kit::Label(frame, {}, kit::Paragraph(32), kSentence, kSentenceBox);
  return frame.Root();
}

Object& BuildStarChestInfoPanel(Object& parent) {
  const kit::Dialog<UIStarChestInfo> frame(parent, TextId::StarChest, kFrameSize);
  frame.CloseButton();
  Object& goal = AddExplanation(frame, *frame, kit::ChestKind::Star,
                                {"ui/gems-3", "ui/booster-0", "ui/booster-1", "ui/booster-5"});
  // The side stars mirror each other, at -54 tilted by 14 degrees and at 54 tilted by -14. The
  // larger star is added after them and so lies in front.
  for (const float side : {-1.0f, 1.0f}) {
    kit::Icon(goal, "ui/star", {side * 54, 4}, 76).GetObject().SetLocalRotation(side * -14);
  }
  kit::Icon(goal, "ui/star", {0, 24}, 112);
  kit::Tag(goal, std::to_string(StarChestModel::MAX_STARS), {0, -52}, {96, 44});

  frame->textContent = kit::Label(frame, TextId::CollectStarsToOpen, kit::Paragraph(30), kSentence, kSentenceBox);
  return frame.Root();
}
