#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/HeadlessGame.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "texts/TextId.h"

// What a player sees of the screens, and the taps that work them.
namespace playtest {

// A save whose next level is `level`, with no stars waiting and no new piggy bank to be shown.
PrefMap SaveAtLevel(int level, PrefMap more = {});
// A save whose first start is over, so that the game lays no first-run state over it.
PrefMap AfterFirstStart(PrefMap more = {});

// The top panel's name; empty when none is open.
std::string TopPanel();
bool IsLessonShown();
// The top panel, or else the scene.
Object& FrontObject();

template <typename T>
std::vector<Ref<T>> ShownInFront() {
  std::vector<Ref<T>> found;
  FrontObject().CollectActive(found);
  return found;
}

// Whether a shown text on or beneath the object reads just so.
bool Says(const Object& object, std::string_view words);
// Among the buttons in front; empty when there is none.
Ref<Button> ButtonSaying(TextId caption);
Ref<Button> ButtonNamed(std::string_view name);

// Runs two frames.
void TapOn(HeadlessGame& game, const Object& object);
// From the home screen into its level. Whether the level scene came up.
bool EnterLevel(HeadlessGame& game);

}  // namespace playtest
