/*
 * Reads the campaign table, one level a line: fixed columns first, then extras in any order. Each
 * plan gets its own mirrored copy of the layout it names, so many levels can share one design. A
 * line is checked as a whole only after its last extra, since some extras exclude each other.
 */
#include "tools/levels/LevelPlan.h"

namespace levels {
namespace {

void ReadExtra(TableLine& line, LevelPlan& plan) {
  // Maps an extra's name to the member that it sets, so "ice=20" puts 20 into plan.ice. When a
  // line repeats an extra, the last one counts.
  static const std::map<std::string, int LevelPlan::*> amounts = {
      {"ice", &LevelPlan::ice},     {"stone", &LevelPlan::stone}, {"web", &LevelPlan::web},
      {"burn", &LevelPlan::burn},   {"runs", &LevelPlan::runs},   {"layers", &LevelPlan::layers},
      {"birds", &LevelPlan::birds}, {"locks", &LevelPlan::locks},
  };
  const auto [name, value] = SplitAt(line.Word(), '=');
  if (const auto amount = amounts.find(name); amount != amounts.end()) {
    plan.*amount->second = line.Parse<int>(value);
  } else if (name == "chest") {
    plan.chest = true;
  } else if (name == "lesson") {
    // Points into FindLesson's static table, so copies of the plan may share it and nobody frees
    // it.
    plan.lesson = FindLesson(value);
    if (!plan.lesson) line.Fail("unknown lesson \"" + value + "\"");
  } else {
    line.Fail("unknown extra \"" + name + "\"");
  }
}

// Refuses what the game would silently play otherwise than the line says.
void CheckPlayable(const TableLine& line, const LevelPlan& plan) {
  // ParseDesigns accepts a layout without tracks, so that comes to light here. The upper limit
  // matters to BakeLayout, which finds a bridge's other track as 1 - index.
  if (plan.design.tracks.empty() || plan.design.tracks.size() > 2) line.Fail("a layout has one track or two");
  // With 50 balls the entry may be 1 to 49.
  if (plan.entry < 1 || plan.entry >= plan.balls) line.Fail("the entry is some of the balls, not none or all");
  if (plan.stone > 0 && plan.burn > 0) line.Fail("a level with stones draws no burn balls");
  if (plan.ice > 0 && plan.web > 0) line.Fail("a level with ice draws no webs");
  if (plan.birds > 0 && plan.design.tracks.size() > 1) line.Fail("two chains would carry twice the birds to be saved");
}

LevelPlan ReadPlan(TableLine& line, const std::map<std::string, Design>& designs) {
  LevelPlan plan;
  plan.number = line.Read<int>();
  plan.world = line.Word();
  const std::string layout = line.Word();
  if (!designs.contains(layout)) line.Fail("unknown layout \"" + layout + "\"");
  // The flip is the word right after the layout's name. Flipped returns a copy, so the table's
  // design stays as drawn.
  plan.design = designs.at(layout).Flipped(Flip::Read(line));
  plan.colours = line.Read<int>();
  plan.balls = line.Read<int>();
  plan.entry = line.Read<int>();
  plan.speed = line.Read<double>();
  for (int& score : plan.stars) score = line.Read<int>();
  while (!line.AtEnd()) ReadExtra(line, plan);
  CheckPlayable(line, plan);
  return plan;
}

}  // namespace

std::vector<LevelPlan> ParseCampaign(std::vector<TableLine> lines, const std::map<std::string, Design>& designs) {
  std::vector<LevelPlan> plans;
  for (TableLine& line : lines) {
    plans.push_back(ReadPlan(line, designs));
    // The plan is already in the list, so the third line must be level 3.
    if (plans.back().number != std::ssize(plans)) line.Fail("expected level " + std::to_string(plans.size()));
  }
  return plans;
}

}  // namespace levels
