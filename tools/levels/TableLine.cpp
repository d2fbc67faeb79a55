/*
 * Turns a table's text into lines of words and hands the words out one by one. Blank and comment
 * rows are dropped but still counted, so a fault names the row's number in the file.
 */
#include "tools/levels/TableLine.h"

#include <sstream>

namespace levels {

std::vector<TableLine> TableLine::Split(const std::string& text, const std::string& tableName) {
  std::vector<TableLine> lines;
  std::istringstream input(text);
  int number = 0;
  for (std::string row; std::getline(input, row);) {
    TableLine line;
    line.place = tableName + ":" + std::to_string(++number);
    // The mark ends even a word it stands in: "a#b" leaves "a".
    std::istringstream content(SplitAt(row, '#').first);
    for (std::string word; content >> word;) line.words.push_back(word);
    if (!line.AtEnd()) lines.push_back(std::move(line));
  }
  return lines;
}

std::string TableLine::Word() {
  if (AtEnd()) Fail("the line ends too soon");
  return words[next++];
}

std::pair<std::string, std::string> SplitAt(const std::string& text, char mark) {
  const size_t at = text.find(mark);
  if (at == std::string::npos) return {text, ""};
  return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace levels
