/*
 * Shows a level's lesson and plays its shot when the player dismisses it. A table row per lesson
 * says which balls and texts to use. ShowLesson lifts the canvases concerned to the top layer and
 * remembers the row's type in guideType; GuideFinish finds the row again by that type, fires if
 * the lesson has a shot, and puts the layers back.
 */
#include <algorithm>

#include "engine/ui/Canvas.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/text/MultiLanguage.h"
#include "gameplay/chain/MainStart.h"
#include "gameplay/controller/ControlOfPl.h"

namespace {

// Compared with a count that includes the present attempt, so the lesson appears on attempts 1 to
// 3.
constexpr int kAttemptsWithLesson = 3;
constexpr Vec2 kArrowBelowBall{0, -0.3f};
constexpr Vec2 kDiscardTarget{1.3f, 3.2f};
constexpr int kNoBall = -1;

// Balls are counted from the front of the first chain.
struct LessonPlan {
  int level;
  GuideType type;
  TextId text;
  int firstRaised;
  // Inclusive. With kNoBall, which is -1, the raising loop runs zero times and no chain counts as
  // too short.
  int lastRaised;
  int target;  // the ball that the arrow points at and the lesson's shot goes to
  // Used only when target is kNoBall.
  Vec2 fixedArrow;
  Vec2 character;
  Vec2 bubble;
};

// clang-format off
constexpr LessonPlan kLessons[] = {
  {1,  GuideType::Level1Match3,       TextId::LessonMatch,   0, 1,       0,       {},           {-474, -176}, {47, 203}},
  {2,  GuideType::Level2ExchangeBall, TextId::LessonSwap,    0, kNoBall, kNoBall, {15.8f, -21}, {-483, 24},   {167, 121}},
  {3,  GuideType::Level3DiscardBall,  TextId::LessonDiscard, 0, kNoBall, kNoBall, {93, 178},    {-474, -176}, {57, 193}},
  {4,  GuideType::Level4IceBall,      TextId::LessonIce,     0, 2,       0,       {},           {-474, -196}, {113, 139}},
  {10, GuideType::Level10StoneBall,   TextId::LessonStone,   0, 2,       1,       {},           {-474, -116}, {113, 159}},
  {15, GuideType::Level15WebBall,     TextId::LessonWeb,     0, 2,       1,       {},           {-474, -116}, {113, 159}},
  {26, GuideType::Level26KeyLock,     TextId::LessonKey,     3, 4,       4,       {},           {-474, -50},  {50, 179}},
  {31, GuideType::Level31Burn,        TextId::LessonFire,    2, 2,       2,       {},           {-474, -116}, {113, 159}},
};
// clang-format on

}  // namespace

void ControlOfPl::ShowLesson() {
  const LevelDataManager& level = LevelDataManager::Instance();
  const LessonPlan* const plan = std::ranges::find(kLessons, level.CurrentLevel(), &LessonPlan::level);
  if (plan == std::end(kLessons) || level.GetLevelPlayTimes(plan->level) > kAttemptsWithLesson) return;
  const MainStart& chain = *SetOfLines.front();
  // The row for level 26 raises balls 3 and 4, so it needs a chain of at least five. With fewer
  // the lesson is left out as a whole, before anything is raised.
  if (plan->lastRaised >= chain.Count()) return;

  for (int i = plan->firstRaised; i <= plan->lastRaised; ++i) RaiseForLesson(chain.Ball(i).GetObject());
  if (plan->type == GuideType::Level2ExchangeBall) RaiseForLesson(*Player);

  guideType = plan->type;
  const bool pointsAtBall = plan->target != kNoBall;
  LevelScreens::Get().ShowLesson({
      .guideType = plan->type,
      .isPosition = pointsAtBall,
      .arrowPos = pointsAtBall ? chain.Ball(plan->target).GetObject().Position() + kArrowBelowBall : plan->fixedArrow,
      .characterPos = plan->character,
      .bubblePos = plan->bubble,
      .contentString = MultiLanguage::GetLanguageStringById(plan->text),
  });
}

void ControlOfPl::RaiseForLesson(Object& object) {
  std::vector<Ref<Canvas>> groups;
  object.CollectActive(groups);
  // The exchange stores the old layer in the same step that sets the new one, so GuideFinish can
  // restore it.
  for (const Ref<Canvas> group : groups)
    raised.emplace_back(group, std::exchange(group->sorting.layer, SortingLayer::Top));
}

void ControlOfPl::GuideFinish() {
  // Needs the guideType that ShowLesson stored, since a row is expected to match.
  const LessonPlan& plan = *std::ranges::find(kLessons, guideType, &LessonPlan::type);
  const MainStart& chain = *SetOfLines.front();
  // This row has no target ball, so the shot goes to a fixed point. The swap lesson matches
  // neither condition and ends without a shot.
  if (guideType == GuideType::Level3DiscardBall) ThrowBallToPoint(kDiscardTarget);
  // Count and position are read anew here, not kept from the time the lesson opened.
  if (plan.target != kNoBall && plan.target < chain.Count())
    ThrowBallToPoint(chain.Ball(plan.target).GetObject().Position());

  // The list is emptied as it is taken, so a canvas is restored once and the next lesson starts
  // with an empty list.
  for (const auto& [group, layer] : std::exchange(raised, {})) {
    if (group) group->sorting.layer = layer;
  }
}
