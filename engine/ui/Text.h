#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RunStatic.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Vertex.h"
#include "engine/ports/TextPort.h"

struct TextStyle {
  float size = 28;  // the em size, in canvas units
  Color color;
  float outline = 0;
  Color outlineColor = kBlack;
  float shadow = 0;  // how far below the outline is drawn once more
  TextAlign align = TextAlign::Centre;
  bool wrap = false;
};

// A component that rewrites the glyphs of the Text on its object whenever they are laid out anew.
class TextEffect : public Component {
 public:
  // Six vertices a glyph: upper left, upper right, lower right, then lower right, lower left, upper left. They come
  // in the text's own colour; an effect's colours replace it.
  virtual void ModifyMesh(std::vector<Vertex>& vertices) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A text in a box centred on its object, in canvas units. It wraps, if its style says so, and shrinks until it fits.
// It is laid out only when it is drawn.
class Text final : public Renderer {
 public:
  // The language of every text that names none of its own: it chooses the face and the direction.
  static inline RunStatic<std::string> defaultLanguage;

  Text(const TextStyle& style, Vec2 box, std::string_view text = {});

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  void SetLanguage(std::string_view code);
  void Invalidate() { stale_ = true; }

  Color outlineColor;

 private:
  void Draw(Painter& painter) override;
  std::string_view Language() const;
  TextRequest FittedRequest(TextPort& port);
  void LayOut(TextPort& port);

  TextStyle style_;
  Vec2 box_;
  std::string text_;
  std::string language_;

  bool stale_ = true;
  int generation_ = 0;
  std::string laidOutLanguage_;
  const Texture* texture_ = nullptr;
  std::vector<Vertex> outlines_;
  std::vector<Vertex> fills_;
  bool paintedByEffect_ = false;
  bool overflows_ = false;
  int missingGlyphs_ = 0;
};
