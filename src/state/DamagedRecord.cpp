#include "state/DamagedRecord.h"

#include <iomanip>
#include <sstream>

#include "platform/save/SaveFolder.h"

namespace quindle {

namespace {

// More copies than any player will make; a bound so that a folder full of copies cannot spin.
constexpr int kMaxCopies = 1000;

// "20261223T101500Z": the basic ISO 8601 form, which sorts by time and is a plain file name.
std::string UtcStamp(std::chrono::system_clock::time_point now) {
  using namespace std::chrono;
  const auto second = floor<seconds>(now);
  const auto day = floor<days>(second);
  const year_month_day date{day};
  const hh_mm_ss time{second - day};
  std::ostringstream out;
  out << std::setfill('0') << std::setw(4) << static_cast<int>(date.year()) << std::setw(2)
      << static_cast<unsigned>(date.month()) << std::setw(2) << static_cast<unsigned>(date.day())
      << 'T' << std::setw(2) << time.hours().count() << std::setw(2) << time.minutes().count()
      << std::setw(2) << time.seconds().count() << 'Z';
  return out.str();
}

}  // namespace

std::string KeepDamagedRecord(SaveFolder& folder, std::string_view fileName,
                              std::chrono::system_clock::time_point now) {
  const std::string base = std::string(fileName) + ".damaged-" + UtcStamp(now);
  for (int copy = 1; copy <= kMaxCopies; ++copy) {
    std::string id = copy == 1 ? base : base + "-" + std::to_string(copy);
    if (!folder.Has(id)) {
      folder.KeepAside(fileName, id);
      return id;
    }
  }
  throw SaveError("cannot keep the damaged record \"" + std::string(fileName) + "\" aside: " +
                  std::to_string(kMaxCopies) + " copies named \"" + base + "\" exist already");
}

}  // namespace quindle
