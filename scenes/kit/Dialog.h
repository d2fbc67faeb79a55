#pragma once

#include "scenes/kit/Buttons.h"
#include "ui/manager/UIBasePanel.h"

namespace kit {

// Gives a panel its open and close clips, and returns the object that they move, which holds all that it shows.
Object& AddPanelBody(UIBasePanel& panel);
// The wooden frame, with its flowers and its ribbon. Returns the title.
Text& AddFrame(Object& body, const Caption& title, Vec2 size);
// The ribbon alone, its tails reaching beyond `width`.
Text& Ribbon(Object& parent, const Caption& title, Vec2 at, float width);
Button& AddCloseButton(Object& body, Vec2 frameSize);

// A button that is about to be bound to a handler of its panel.
template <typename Behaviour>
struct PanelButton {
  Button& button;
  Behaviour& panel;

  template <typename Handler, typename... Arguments>
  Button& OnTap(Handler handler, Arguments... arguments) const {
    return button.OnTap(panel, handler, arguments...);
  }
};

// Builds a panel without a frame. It stands for its body wherever a widget wants a parent, and `->` reaches the
// behaviour's fields.
template <typename Behaviour>
class Panel {
 public:
  explicit Panel(Object& parent) : panel_(parent.AddChild("Panel").Add<Behaviour>()), body_(AddPanelBody(panel_)) {}

  Object& Root() const { return panel_.GetObject(); }
  Object& Body() const { return body_; }
  operator Object&() const { return body_; }
  Behaviour& operator*() const { return panel_; }
  Behaviour* operator->() const { return &panel_; }

  PanelButton<Behaviour> Button(const Caption& caption, Hue hue, Vec2 at, Vec2 size = kButtonSize,
                                const Sprite& icon = {}) const {
    return {PillButton(body_, caption, hue, at, size, icon), panel_};
  }

  // A layer at the screen's centre, behind the body, for rays and confetti. It is not faded with the body.
  Object& Backdrop() const {
    Object& layer = Root().AddChild("Backdrop");
    layer.SetSiblingIndex(body_.SiblingIndex());
    return layer;
  }

 private:
  Behaviour& panel_;
  Object& body_;
};

// Builds a framed panel. `size` is the frame's, at most 1080 x 560 so that it clears the advert strip. The parchment is
// free up to 44 from the sides, 58 from the top and 40 from the bottom; the flowers reach 66 into the lower corners.
template <typename Behaviour>
class Dialog : public Panel<Behaviour> {
 public:
  Dialog(Object& parent, const Caption& title, Vec2 size)
      : Panel<Behaviour>(parent), size_(size), title_(AddFrame(this->Body(), title, size)) {}

  Text& Title() const { return title_; }

  // Adds the cross at the ribbon's end. It closes the panel unless it is given another handler.
  PanelButton<Behaviour> CloseButton() const {
    const PanelButton<Behaviour> close{AddCloseButton(this->Body(), size_), **this};
    close.OnTap(&UIBasePanel::OnCloseButtonTaped);
    return close;
  }

 private:
  Vec2 size_;
  Text& title_;
};

}  // namespace kit
