#pragma once

class Object;

// The lettering that pops up over the field. All of it is for use under a canvas.
namespace look {

Object& BuildScorePopUp(Object& parent);
Object& BuildComboPopUp(Object& parent);
Object& BuildChestPopUp(Object& parent);
Object& BuildBonusLabel(Object& parent);

}  // namespace look
