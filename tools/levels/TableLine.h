#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/Parsing.h"

namespace levels {

// One line of a hand-written table, read word by word. Every fault is thrown with the table's name and line number.
class TableLine {
 public:
  // The lines of a table that hold more than a '#' comment.
  static std::vector<TableLine> Split(const std::string& text, const std::string& tableName);

  bool AtEnd() const { return next == words.size(); }
  std::string Word();

  template <typename Number>
  Number Read() {
    return Parse<Number>(Word());
  }

  template <typename Number>
  Number Parse(std::string_view text) const {
    const std::optional<Number> value = ParseNumber<Number>(text);
    if (!value) Fail("\"" + std::string(text) + "\" is not a fitting number");
    return *value;
  }

  [[noreturn]] void Fail(const std::string& fault) const { throw std::runtime_error(place + ": " + fault); }

 private:
  std::string place;
  std::vector<std::string> words;
  size_t next = 0;
};

// The text before and after the first `mark`; all of it and nothing when there is none.
std::pair<std::string, std::string> SplitAt(const std::string& text, char mark);

}  // namespace levels
