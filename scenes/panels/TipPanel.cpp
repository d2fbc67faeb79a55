/*
 * Builds the tip panel, a toast plaque whose empty label is handed to UITips as its text.
 */
#include "scenes/panels/TipPanel.h"

#include "scenes/kit/Kit.h"
#include "ui/panels/UITips.h"

Object& BuildTipPanel(Object& parent) {
  kit::Panel<UITips> tip(parent);
  Object& plaque = kit::Field(tip, "ui/toast", {}, {640, 120});
  tip->textContent = kit::Label(plaque, {}, kit::Wrapped(kit::Outlined(36)), {0, 2}, {570, 84});
  return tip.Root();
}
