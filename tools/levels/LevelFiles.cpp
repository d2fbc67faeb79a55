/*
 * Makes the files of all levels in memory from the two tables. Layouts are parsed first, because
 * the campaign refers to them by name. Both files of a level come from one baked layout, so their
 * paths agree.
 */
#include "tools/levels/LevelFiles.h"

#include "foundation/level/LevelFile.h"
#include "tools/levels/ContentFile.h"
#include "tools/levels/MapFile.h"

namespace levels {

std::map<std::string, std::string> MakeLevelFiles(const std::string& layouts, const std::string& campaign) {
  const auto designs = ParseDesigns(TableLine::Split(layouts, "layouts.txt"));
  std::map<std::string, std::string> files;
  for (const LevelPlan& plan : ParseCampaign(TableLine::Split(campaign, "campaign.txt"), designs)) {
    const std::string ending = LevelDigits(plan.number) + ".xml";
    const LevelLayout layout = BakeLayout(plan);
    files["Content/LevelContent" + ending] = ContentFile(layout);
    files["Map/level" + ending] = MapFile(plan, layout);
  }
  return files;
}

}  // namespace levels
