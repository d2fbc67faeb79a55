#pragma once

class Object;

namespace look {

// In canvas units, around the centre of the ball that it sits on.
Object& BuildNestingBird(Object& parent);
// Facing +x. It rejoices on the spot until the rules send it off.
Object& BuildFreedBird(Object& parent);
Object& BuildFeather(Object& parent);

}  // namespace look
