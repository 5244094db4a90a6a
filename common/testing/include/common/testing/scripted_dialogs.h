#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/update_lock.h"

namespace common::testing {

// Answers each question from a script and records what was asked. A question with no scripted
// answer fails the running test and is answered with Cancel and no text, so it can never hang.
class ScriptedDialogs final : public platform::DialogSeam {
 public:
  // Queues an answer. When kind is not empty, the question it answers must be of that kind.
  ScriptedDialogs& Then(int button, std::string text = {}, std::string kind = {});
  ScriptedDialogs& ThenText(std::string text, std::string kind = {}) {
    return Then(platform::vbOK, std::move(text), std::move(kind));
  }

  platform::Answer Ask(const platform::Question& question, const std::function<platform::Answer()>& show) override;

  // Lets the real window show for the next question (a window test that clicks it itself).
  ScriptedDialogs& ThenShow(std::string kind = {});

  // The program's window-update lock: a question asked while a window's drawing is held shows over
  // a window that cannot draw itself, and fails the running test.
  const platform::UpdateLock* drawingLock = nullptr;

  std::vector<platform::Question> asked;
  std::size_t Pending() const { return script_.size(); }
  // The prompt of the last question, or "".
  std::string LastPrompt() const { return asked.empty() ? std::string() : asked.back().prompt; }

 private:
  struct Entry {
    platform::Answer answer;
    std::string kind;
    bool show = false;
  };
  std::deque<Entry> script_;
};

}  // namespace common::testing
