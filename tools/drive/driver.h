#pragma once

#include <iosfwd>

#include "drive/visitor.h"

namespace drive {

// A visitor who takes commands, one to a line.
class Driver : public Visitor {
 public:
  static const char kHelp[];

  using Visitor::Visitor;

  // Answers one line of JSON, or nothing for a blank line or a comment. Throws when it fails.
  std::string Do(std::string_view line);
  // Answers each command on `answers`. False when one has failed.
  bool Play(std::istream& commands, std::ostream& answers, bool stop_at_failure);

 private:
  class Words;
  void Act(const std::string& command, Words& words);
  void SetDevice(Words& words);
  void Expect(Words& words);

  bool started_ = false;
};

}  // namespace drive
