#pragma once

class Object;

// The screen-wide signs of the three changes of speed. Each has faded out by the time the rules remove it.
namespace look {

Object& BuildSlowEffect(Object& parent);
Object& BuildStopEffect(Object& parent);
Object& BuildRollBackEffect(Object& parent);

}  // namespace look
