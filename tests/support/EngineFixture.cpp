/*
 * Runs an engine frame by frame for tests and collects the errors it logs. The log is read from a
 * position that moves forward with each reading, so an error is reported once, either to the test
 * or to the check at teardown.
 */
#include "support/EngineFixture.h"

#include "platform/save/SaveFolder.h"

namespace quindle::testing {

EngineFixture::EngineFixture() : saveFolder(std::make_shared<SaveFolder>(saveDir, fileOps)) {
  engine.Services().Provide(saveFolder);
}

EngineFixture::~EngineFixture() = default;

void EngineFixture::TearDown() {
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

std::vector<std::string> EngineFixture::TakeErrors() {
  const std::vector<std::string> lines = engine.Log().Lines();
  std::vector<std::string> errors;
  for (std::size_t i = takenLogLines_; i < lines.size(); ++i) {
    if (lines[i].starts_with("[error]")) {
      errors.push_back(lines[i]);
    }
  }
  takenLogLines_ = lines.size();
  return errors;
}

std::vector<std::byte> EngineFixture::Stored(std::string_view id) const {
  return saveFolder->ReadBytes(id);
}

void EngineFixture::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    Frame();
  }
}

void EngineFixture::Advance(double seconds) {
  // Rounded to the nearest microsecond, so 0.5 adds 500000. The last frame may carry the clock
  // past this point.
  const std::int64_t until =
      engine.Time().nowMicros + static_cast<std::int64_t>(seconds * 1e6 + 0.5);
  while (engine.Time().nowMicros < until) {
    Frame();
  }
}

}  // namespace quindle::testing
