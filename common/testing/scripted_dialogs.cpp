/*
 * Then and ThenShow append entries to the script, and Ask consumes them front first, one entry for
 * each question. Every question is recorded in asked before any check, so unscripted and misplaced
 * questions still show there.
 */
#include "common/testing/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace common::testing {

ScriptedDialogs& ScriptedDialogs::Then(int button, std::string text, std::string kind) {
  script_.push_back({platform::Answer{button, std::move(text)}, std::move(kind), false});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::ThenShow(std::string kind) {
  script_.push_back({{}, std::move(kind), true});
  return *this;
}

platform::Answer ScriptedDialogs::Ask(const platform::Question& question,
                                      const std::function<platform::Answer()>& show) {
  asked.push_back(question);
  // A held drawing lock is reported, but the question is still answered from the script.
  if (drawingLock && drawingLock->Holder()) {
    const QWidget* held = drawingLock->Holder();
    ADD_FAILURE() << question.kind << " \"" << question.prompt << "\" asked while the drawing of "
                  << (held->objectName().isEmpty() ? held->metaObject()->className() : held->objectName().toStdString())
                  << " is held";
  }
  if (script_.empty()) {
    ADD_FAILURE() << "unscripted " << question.kind << ": \"" << question.prompt << "\"";
    // An empty script gives Cancel with no text, so code waiting on the answer goes on.
    return {platform::vbCancel, {}};
  }
  Entry entry = std::move(script_.front());
  script_.pop_front();
  // An entry queued with an empty kind answers a question of any kind.
  if (!entry.kind.empty()) {
    EXPECT_EQ(question.kind, entry.kind) << "question: \"" << question.prompt << "\"";
  }
  // A ThenShow entry hands the question to the real window, and its stored answer is ignored.
  return entry.show ? show() : entry.answer;
}

}  // namespace common::testing
