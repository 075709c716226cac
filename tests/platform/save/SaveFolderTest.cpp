/*
 * Checks how save entries are named, written, read, locked and kept aside, on real files in
 * temporary folders. An identifier is encoded into a file name; single values are stored as text,
 * and lists go through a writer whose `Commit` replaces the entry as a whole. Input that does not
 * fit gives a `SaveError`, whose message the tests search for identifier, path and cause.
 * `FaultyFileOps`, which the folder uses while the test still controls it, makes a chosen step of
 * a write fail, so that the state left behind can be compared with the one before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/save/SaveFolder.h"
#include "support/TempFolder.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using testing::TempFolder;

// Takes a view, so zero bytes survive when the caller passes a `std::string` with a length; a bare
// literal would end at its first zero.
std::vector<std::byte> Bytes(std::string_view text) {
  const auto bytes = std::as_bytes(std::span(text));
  return {bytes.begin(), bytes.end()};
}

std::string Text(const std::vector<std::byte>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The lists of a standard progress record: 6 slots, 100 item states, 200 flag states.
struct Record {
  // Three lists of 6 + 100 + 200 = 306 numbers at 4 bytes make 1224, and a marker byte and a
  // 4-byte count for each list add 15: 1239 bytes in all. In `slots`, -1 marks an empty place.
  std::vector<std::int32_t> slots = std::vector<std::int32_t>(6, -1);
  std::vector<std::int32_t> items = std::vector<std::int32_t>(100, 0);
  std::vector<std::int32_t> flags = std::vector<std::int32_t>(200, 0);
};

void WriteRecord(SaveFolder& folder, std::string_view id, const Record& record) {
  ListWriter writer = folder.OpenWriter(id);
  // The entry holds no names for its lists, so whoever reads it must ask for them in this order.
  // Without `Commit` nothing of them would reach the entry.
  writer.WriteList(record.slots);
  writer.WriteList(record.items);
  writer.WriteList(record.flags);
  writer.Commit();
}

// Checks that `call` throws SaveError whose message contains every one of `parts`.
template <typename Call>
void ExpectSaveError(Call&& call, const std::vector<std::string>& parts) {
  // An exception of another type passes through and fails the test by itself, while subclasses of
  // `SaveError` are accepted. Each missing part is reported without stopping, so one run shows
  // them all.
  try {
    call();
    ADD_FAILURE() << "no SaveError";
  } catch (const SaveError& error) {
    for (const auto& part : parts) {
      EXPECT_THAT(error.what(), HasSubstr(part));
    }
  }
}

// ---- File names

TEST(SaveFileName, EncodesEveryByteOutsideTheSafeSetAndALeadingDot) {
  // Only a dot in front is encoded, which is enough: ".." becomes "%2E." and no longer means the
  // parent folder. The percent sign is encoded too, as in "a b%" to "a%20b%25", so that no
  // identifier can yield the name of another one.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Quindle", "Quindle"},
      {"Quindle.StartButton.IsAlreadyStarted", "Quindle.StartButton.IsAlreadyStarted"},
      {"AZaz09._-", "AZaz09._-"},
      {"../x", "%2E.%2Fx"},
      {"a/b", "a%2Fb"},
      {".hidden", "%2Ehidden"},
      {".", "%2E"},
      {"..", "%2E."},
      {"a.", "a."},
      {"a b%", "a%20b%25"},
      {"C:\\x", "C%3A%5Cx"},
      {std::string("a\0b", 3), "a%00b"},
      {"\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9"},  // "été" in UTF-8
      {"\x7F\xFF", "%7F%FF"},
  };
  for (const auto& [id, name] : cases) {
    EXPECT_EQ(EncodeFileName(id), name) << "identifier " << id;
  }
  EXPECT_THROW(EncodeFileName(""), SaveError);
}

TEST(SaveFolder, NoIdentifierLeavesTheFolder) {
  TempFolder temp;
  const fs::path inner = temp.path() / "saves";
  SaveFolder folder(inner);
  for (const std::string id : {"../escape", "a/b", "/abs", "..", "."}) {
    folder.Store(id, true);
    EXPECT_TRUE(folder.Has(id)) << id;
    EXPECT_EQ(folder.PathOf(id).parent_path(), inner) << id;
  }
  // Taken literally, "../escape" would have put a file next to `saves`; the outer folder still
  // holding one name shows that this did not happen.
  EXPECT_EQ(temp.Names(), std::set<std::string>{"saves"});
  EXPECT_EQ(fs::directory_entry(inner).is_directory(), true);
  EXPECT_THROW(folder.Store("", true), SaveError);
  EXPECT_THROW(folder.Has(""), SaveError);
  EXPECT_THROW(folder.OpenWriter(""), SaveError);
}

// ---- The folder

TEST(SaveFolder, CreatesAMissingFolderAndReportsOneItCannotCreate) {
  TempFolder temp;
  SaveFolder nested(temp.path() / "a" / "b");
  EXPECT_TRUE(fs::is_directory(temp.path() / "a" / "b"));

  SaveFolder plain(temp.path() / "file");
  plain.Store("x", 1);
  ExpectSaveError([&] { SaveFolder under_a_file(plain.PathOf("x") / "sub"); },
                  {"cannot create save folder", (plain.PathOf("x") / "sub").string()});
}

TEST(SaveFolder, EntryHoldsExactlyTheBytesWrittenWithOwnerOnlyMode) {
  TempFolder temp;
  SaveFolder folder(temp.path());
  EXPECT_FALSE(folder.Has("Quindle"));
  const auto bytes = Bytes(std::string("\0\x01\xFFz", 4));
  folder.WriteBytes("Quindle", bytes);
  EXPECT_TRUE(folder.Has("Quindle"));
  EXPECT_EQ(folder.ReadBytes("Quindle"), bytes);
  EXPECT_EQ(fs::file_size(folder.PathOf("Quindle")), 4u);
  struct stat status;
  ASSERT_EQ(::stat(folder.PathOf("Quindle").c_str(), &status), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(temp.Names(), std::set<std::string>{"Quindle"});  // no temporary file left
  ExpectSaveError([&] { folder.ReadBytes("Missing"); }, {"\"Missing\"", "no such entry"});
}

// ---- Single values

TEST(SaveFolderValue, RoundTripsWithTheDocumentedText) {
  TempFolder temp;
  SaveFolder folder(temp.path());
  // Stores a value, compares the file's text and loads it back as the same type. The text starts
  // with the type's name, which is how a later load can tell an int from a bool.
  auto check = [&](const auto& value, std::string_view text) {
    using T = std::decay_t<decltype(value)>;
    folder.Store("v", value);
    EXPECT_EQ(Text(folder.ReadBytes("v")), text);
    const std::optional<T> loaded = folder.Load<T>("v");
    ASSERT_TRUE(loaded.has_value()) << text;
    // Equality alone would not do for floats: -0 equals 0, so the sign is compared separately, and
    // NaN equals nothing, itself included, so that case returns before the last comparison.
    if constexpr (std::is_same_v<T, float>) {
      EXPECT_EQ(std::signbit(*loaded), std::signbit(value)) << text;
      if (std::isnan(value)) {
        EXPECT_TRUE(std::isnan(*loaded));
        return;
      }
    }
    EXPECT_EQ(*loaded, value) << text;
  };
  check(true, "bool true\n");
  check(false, "bool false\n");
  check(std::int32_t{0}, "int 0\n");
  check(std::int32_t{-42}, "int -42\n");
  check(std::numeric_limits<std::int32_t>::min(), "int -2147483648\n");
  check(std::numeric_limits<std::int32_t>::max(), "int 2147483647\n");
  check(0.1f, "float 0.1\n");
  check(-0.0f, "float -0\n");
  check(1e-45f, "float 1e-45\n");
  check(std::numeric_limits<float>::max(), "float 3.4028235e+38\n");
  check(-std::numeric_limits<float>::infinity(), "float -inf\n");
  check(std::numeric_limits<float>::quiet_NaN(), "float nan\n");
  // A string carries its length in bytes, which lets it hold line breaks and zeros: the 10 bytes
  // of the two-line value include both its breaks, and the final break after them belongs to the
  // format. In the last case a zero and one three-byte character count as 4.
  check(std::string(), "string 0\n\n");
  check(std::string("hello"), "string 5\nhello\n");
  check(std::string("two\nlines\n"), "string 10\ntwo\nlines\n\n");
  check(std::string("\0\xE3\x81\x82", 4), std::string("string 4\n\0\xE3\x81\x82\n", 14));
}

TEST(SaveFolderValue, MissingIsNulloptAndAWrongTypeOrGarbageIsAnError) {
  TempFolder temp;
  SaveFolder folder(temp.path());
  EXPECT_EQ(folder.Load<bool>("Quindle.SoundButton.IsSoundOff"), std::nullopt);

  folder.Store("Quindle.SoundButton.IsSoundOff", std::int32_t{3});
  ExpectSaveError(
      [&] { folder.Load<bool>("Quindle.SoundButton.IsSoundOff"); },
      {"\"Quindle.SoundButton.IsSoundOff\"",
       folder.PathOf("Quindle.SoundButton.IsSoundOff").string(), "type bool", "type int"});

  // The text has to match to the last byte: a missing or doubled line break or a capital letter is
  // damage, not a looser spelling of the value.
  const std::vector<std::string> bad_bools = {
      "",          "bool",          "bool\n",      "bool yes\n",
      "bool true", "bool true\n\n", "Bool true\n", std::string("\0\x01", 2)};
  for (const auto& text : bad_bools) {
    folder.WriteBytes("b", Bytes(text));
    ExpectSaveError([&] { folder.Load<bool>("b"); }, {"\"b\"", "expected"});
  }
  // 2147483648 is one above the largest 32-bit value; it has to be an error and must not wrap
  // round to a negative number.
  const std::vector<std::string> bad_ints = {
      "int\n", "int 12x\n", "int 2147483648\n", "int +1\n", "int  1\n", "int 1.5\n", "float 1\n"};
  for (const auto& text : bad_ints) {
    folder.WriteBytes("i", Bytes(text));
    ExpectSaveError([&] { folder.Load<std::int32_t>("i"); }, {"\"i\"", "expected"});
  }
  // A string's count must agree with what follows: 10 announces more than "short" delivers, and 1
  // leaves the "b" of "ab" over.
  const std::vector<std::string> bad_others = {"float abc\n", "float 1e99\n", "string 10\nshort\n",
                                               "string 1\nab\n", "string x\n\n"};
  for (const auto& text : bad_others) {
    folder.WriteBytes("o", Bytes(text));
    if (text.starts_with("float")) {
      EXPECT_THROW(folder.Load<float>("o"), SaveError) << text;
    } else {
      EXPECT_THROW(folder.Load<std::string>("o"), SaveError) << text;
    }
  }
}

// ---- Lists

TEST(SaveFolderList, StandardRecordIsExactly1239BytesInTheListLayout) {
  TempFolder temp;
  SaveFolder folder(temp.path());
  Record record;
  record.slots = {3, -1, -1, -1, -1, 49};
  record.items[0] = 1;
  record.items[99] = 2;
  record.flags[0] = 1;
  record.flags[199] = -2;
  WriteRecord(folder, "Quindle", record);

  const auto bytes = folder.ReadBytes("Quindle");
  ASSERT_EQ(bytes.size(), 1239u);
  auto at = [&](std::size_t offset, std::size_t size) {
    return std::vector<std::byte>(bytes.begin() + offset, bytes.begin() + offset + size);
  };
  // Builds the four bytes with shifts, lowest first, so the expected layout does not depend on the
  // byte order of the machine.
  auto le = [](std::uint32_t v) {
    return std::vector<std::byte>{std::byte(v & 0xFF), std::byte(v >> 8 & 0xFF),
                                  std::byte(v >> 16 & 0xFF), std::byte(v >> 24)};
  };
  // Each offset follows from the lists before it: the slots fill bytes 0 to 28, the items 29 to
  // 433 and the flags 434 to 1238. The last item lies at 34 + 99 * 4 = 430, the last flag at 439 +
  // 199 * 4 = 1235.
  EXPECT_EQ(at(0, 1), std::vector{std::byte{0}});
  EXPECT_EQ(at(1, 4), le(6));
  EXPECT_EQ(at(5, 4), le(3));
  EXPECT_EQ(at(9, 4), le(0xFFFFFFFF));  // -1, an empty slot
  EXPECT_EQ(at(25, 4), le(49));
  EXPECT_EQ(at(29, 1), std::vector{std::byte{0}});
  EXPECT_EQ(at(30, 4), le(100));
  EXPECT_EQ(at(34, 4), le(1));
  EXPECT_EQ(at(430, 4), le(2));
  EXPECT_EQ(at(434, 1), std::vector{std::byte{0}});
  EXPECT_EQ(at(435, 4), le(200));
  EXPECT_EQ(at(439, 4), le(1));
  EXPECT_EQ(at(1235, 4), le(0xFFFFFFFE));  // -2

  ListReader reader = folder.OpenReader("Quindle");
  EXPECT_EQ(reader.ReadList(), record.slots);
  EXPECT_EQ(reader.offset(), 29u);
  EXPECT_EQ(reader.ReadList(), record.items);
  EXPECT_EQ(reader.ReadList(), record.flags);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(SaveFolderList, ListsOfAnyLengthRoundTripAndACommitReplacesTheWholeEntry) {
  TempFolder temp;
  SaveFolder folder(temp.path());
  WriteRecord(folder, "Quindle", Record{});
  {
    ListWriter writer = folder.OpenWriter("Quindle");
    writer.WriteList({});
    writer.WriteList(std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::min(), 7});
    writer.Commit();
    EXPECT_THROW(writer.Commit(), SaveError);  // finished
    EXPECT_THROW(writer.WriteList({}), SaveError);
  }
  // An empty list is a marker and a count, 5 bytes; the one with two numbers takes 5 + 8 = 13. The
  // sum of 18 shows that nothing of the 1239 bytes written before is left.
  EXPECT_EQ(fs::file_size(folder.PathOf("Quindle")), 5u + 13u);
  ListReader reader = folder.OpenReader("Quindle");
  EXPECT_THAT(reader.ReadList(), ElementsAre());
  EXPECT_THAT(reader.ReadList(), ElementsAre(std::numeric_limits<std::int32_t>::min(), 7));
  EXPECT_TRUE(reader.AtEnd());
}

TEST(SaveFolderList, AWriterReleasedWithoutCommitLeavesTheEntryAsItWas) {
  TempFolder temp;
  SaveFolder folder(temp.path());
  WriteRecord(folder, "Quindle", Record{});
  const auto before = folder.ReadBytes("Quindle");
  try {
    ListWriter writer = folder.OpenWriter("Quindle");
    writer.WriteList(std::vector<std::int32_t>{1, 2, 3});
    // Leaving the block by an exception destroys the writer uncommitted; its list must vanish
    // along with any temporary file.
    throw std::runtime_error("the caller fails before committing");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(folder.ReadBytes("Quindle"), before);
  EXPECT_EQ(temp.Names(), std::set<std::string>{"Quindle"});
}

TEST(SaveFolderList, DamagedEntriesThrowWithIdentifierOffsetAndWhatWasExpected) {
  TempFolder temp;
  SaveFolder folder(temp.path());
  ExpectSaveError([&] { folder.OpenReader("Quindle"); },
                  {"\"Quindle\"", folder.PathOf("Quindle").string(), "no such entry"});

  std::vector<std::byte> good;
  {
    WriteRecord(folder, "Good", Record{});
    good = folder.ReadBytes("Good");
  }
  auto with = [&](std::size_t offset, std::vector<std::uint8_t> patch) {
    auto bytes = good;
    for (std::size_t i = 0; i < patch.size(); ++i) {
      bytes[offset + i] = std::byte{patch[i]};
    }
    return bytes;
  };
  auto cut = [&](std::size_t size) {
    return std::vector<std::byte>(good.begin(), good.begin() + size);
  };
  struct Case {
    const char* what;
    std::vector<std::byte> bytes;
    int lists_before;  // lists that still read well
    std::vector<std::string> message;
  };
  // A bad marker or a negative count is reported at its own offset, a count too large for the rest
  // at the first element. Patching byte 435 from 200 to 201 asks for 201 * 4 = 804 bytes where
  // 1239 - 439 = 800 are left; cutting at 1238 leaves 799.
  const std::vector<Case> cases = {
      {"empty", {}, 0, {"offset 0", "end of the entry"}},
      {"wrong marker", with(29, {7}), 1, {"offset 29", "marker byte 0, found 7"}},
      {"negative count", with(30, {0xFF, 0xFF, 0xFF, 0xFF}), 1, {"offset 30", "found -1"}},
      {"huge count", with(435, {0xFF, 0xFF, 0xFF, 0x7F}), 2, {"offset 439", "2147483647 elements"}},
      {"count one too many",
       with(435, {201}),
       2,
       {"offset 439", "201 elements (804 bytes), found 800"}},
      {"truncated in a count", cut(437), 2, {"offset 435", "4-byte list count, found 2 bytes"}},
      {"truncated in the elements", cut(1238), 2, {"offset 439", "found 799 bytes", "truncated"}},
      {"past the end", good, 3, {"offset 1239", "end of the entry"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folder.WriteBytes("Quindle", c.bytes);
    ListReader reader = folder.OpenReader("Quindle");
    // Reading the undamaged lists brings the reader to the damage, so the error shows up only when
    // its list is reached, not when the entry is opened.
    for (int i = 0; i < c.lists_before; ++i) {
      reader.ReadList();
    }
    auto message = c.message;
    message.push_back("\"Quindle\"");
    message.push_back(folder.PathOf("Quindle").string());
    ExpectSaveError([&] { reader.ReadList(); }, message);
  }
}

// ---- Faults

struct Fault {
  // Becomes part of the test's name, so it must be made of letters and digits and differ between
  // faults.
  const char* name;
  std::function<void(FaultyFileOps&)> plan;
  std::string message;
};

// GoogleTest finds this by its name and argument type when it prints a parameter; without it, the
// raw bytes of the struct would be shown.
void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.name;
}

class SaveFault : public ::testing::TestWithParam<Fault> {};

TEST_P(SaveFault, LeavesTheOldEntryByteIdenticalAndNoTemporaryFile) {
  TempFolder temp;
  FaultyFileOps ops;
  SaveFolder folder(temp.path(), ops);
  Record old_record;
  old_record.items[5] = 2;
  WriteRecord(folder, "Quindle", old_record);
  folder.Store("Quindle.StartButton.IsAlreadyStarted", true);
  const auto before = folder.ReadBytes("Quindle");
  const auto names = temp.Names();

  GetParam().plan(ops);
  Record new_record;
  new_record.flags[3] = 1;
  ExpectSaveError([&] { WriteRecord(folder, "Quindle", new_record); },
                  {"\"Quindle\"", folder.PathOf("Quindle").string(), GetParam().message,
                   "previous entry is left as it was"});
  EXPECT_EQ(folder.ReadBytes("Quindle"), before);
  // Armed again, as a fault set with a `FailNext` call is used up by one failure. This time there
  // is no old entry, so a failed first save must leave no entry at all.
  GetParam().plan(ops);
  ExpectSaveError([&] { folder.Store("Fresh", 1); }, {"\"Fresh\"", GetParam().message});
  EXPECT_FALSE(folder.Has("Fresh"));
  EXPECT_EQ(temp.Names(), names);

  // A full disk lasts until it is taken back, unlike the faults that strike once, so the last save
  // needs this line to succeed.
  ops.SetDiskFull(false);
  WriteRecord(folder, "Quindle", new_record);  // a later commit works again
  EXPECT_NE(folder.ReadBytes("Quindle"), before);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFault,
    ::testing::Values(Fault{"CreateFails", [](FaultyFileOps& ops) { ops.FailNextCreate(EACCES); },
                            "creating a temporary file failed: Permission denied"},
                      Fault{"WriteFails", [](FaultyFileOps& ops) { ops.FailNextWrite(EIO); },
                            "write failed: Input/output error"},
                      Fault{"FlushFails", [](FaultyFileOps& ops) { ops.FailNextFlush(EIO); },
                            "fsync failed: Input/output error"},
                      Fault{"RenameFails", [](FaultyFileOps& ops) { ops.FailNextRename(EXDEV); },
                            "rename failed: Invalid cross-device link"},
                      Fault{"DiskFull", [](FaultyFileOps& ops) { ops.SetDiskFull(true); },
                            "write failed: No space left on device"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFault, AFailedFolderFlushIsReportedAfterTheEntryWasReplaced) {
  TempFolder temp;
  FaultyFileOps ops;
  SaveFolder folder(temp.path(), ops);
  folder.Store("x", 1);
  // The folder is flushed after the rename, so at this point the new file already bears the name.
  // The call reports an error although a load gives 2: a caller must not take a `SaveError` as
  // proof that the old value is still there.
  ops.FailNextFolderFlush(EIO);
  ExpectSaveError([&] { folder.Store("x", 2); },
                  {"\"x\"", "fsync of the folder failed", "may not survive a power loss"});
  EXPECT_EQ(folder.Load<std::int32_t>("x"), 2);
  EXPECT_EQ(temp.Names(), std::set<std::string>{"x"});
}

TEST(SaveFault, InterruptedAndShortWritesStillWriteEveryByte) {
  TempFolder temp;
  FaultyFileOps ops;
  SaveFolder folder(temp.path(), ops);
  ops.SetInterruptedShortWrites(100);
  Record record;
  // The flags run from -100 to 99, all different, so a piece that was lost, repeated or misplaced
  // would show in the comparison.
  std::iota(record.flags.begin(), record.flags.end(), -100);
  WriteRecord(folder, "Quindle", record);
  EXPECT_EQ(ops.write_calls(), 2 * 13);  // 1239 bytes in 13 pieces, each interrupted once
  ListReader reader = folder.OpenReader("Quindle");
  reader.ReadList();
  reader.ReadList();
  EXPECT_EQ(reader.ReadList(), record.flags);
}

// ---- What is read

// A file of that size that takes no room: reading it whole would take gigabytes of memory.
void MakeSparseFile(const fs::path& file, std::uintmax_t size) {
  // The file must exist before it can be resized; growing it leaves a hole that reads as zeros.
  std::ofstream{file};
  fs::resize_file(file, size);
}

TEST(SaveFolderRead, OnlyARegularFileIsReadAndNeverPastTheLimit) {
  TempFolder temp;
  SaveFolder folder(temp.path());
  fs::create_directory(temp.path() / "Folder");
  ASSERT_EQ(::mkfifo((temp.path() / "Fifo").c_str(), 0600), 0);  // an open would wait forever
  fs::create_symlink("/dev/zero", temp.path() / "Zeros");
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"Folder", "a folder"}, {"Fifo", "a FIFO"}, {"Zeros", "a device"}};
  // The kind of file must be known before any reading starts: the FIFO would block and the device
  // would never end. The link is followed, so it is reported as the device it leads to.
  for (const auto& entry : entries) {
    const std::string& id = entry.first;
    SCOPED_TRACE(id);
    ExpectSaveError([&] { folder.ReadBytes(id); }, {"\"" + id + "\"", entry.second});
    ExpectSaveError([&] { folder.OpenReader(id); }, {entry.second});
    ExpectSaveError([&] { folder.Load<bool>(id); }, {entry.second});
  }

  MakeSparseFile(temp.path() / "Huge", std::uintmax_t{8} << 30);
  EXPECT_EQ(folder.ReadBytes("Huge", 1239).size(), 1239u);
  // With 7 bytes to read, the first list takes 5, all zeros and so an empty list. The second finds
  // its marker at 5 and a single byte of its count at 6, and fails there.
  ListReader reader = folder.OpenReader("Huge", 7);
  EXPECT_EQ(reader.ReadList(), std::vector<std::int32_t>{});  // a marker 0 and a count 0
  ExpectSaveError([&] { reader.ReadList(); }, {"offset 6", "truncated"});
  EXPECT_THROW(folder.Load<bool>("Huge"), DamagedValueError);
  folder.WriteBytes("Long", Bytes("bool true\n\n"));
  EXPECT_THROW(folder.Load<bool>("Long"), DamagedValueError) << "longer than any bool";
  folder.Store<bool>("Long", false);
  EXPECT_EQ(folder.Load<bool>("Long"), false) << "the longest bool itself is read";
  EXPECT_THROW(folder.Store<std::string>("Text", std::string(kMaxStringValue + 1, 'x')), SaveError);
  EXPECT_FALSE(folder.Has("Text"));
}

// An entry the game could not read stays as it is for the rest of the run, whatever is saved
// under its name: a link to nothing (a drive that is not mounted) is not a missing entry, and a
// FIFO is not replaced by the rename of a save.
TEST(SaveFolderRead, AnEntryThatCannotBeReadIsNeverReplacedInThatRun) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* said;
  };
  const std::vector<Case> cases = {
      {"a link to nothing",
       [](const fs::path& p) { fs::create_symlink(p.parent_path() / "unmounted" / "x", p); },
       "symbolic link to"},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "a FIFO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder temp;
    SaveFolder folder(temp.path());
    const fs::path entry = folder.PathOf("Setting");
    c.make(entry);
    // Looks at the entry itself and not at what a link points to; following the dangling link
    // would report no file at all.
    const auto kind = fs::symlink_status(entry).type();

    EXPECT_TRUE(folder.Has("Setting"));
    // `DamagedValueError` has to be caught first, as the handler for `SaveError` would take it as
    // well. The difference matters to callers: damage may be replaced, an entry that could not be
    // read must not.
    try {
      folder.Load<bool>("Setting");
      ADD_FAILURE() << "read";
    } catch (const DamagedValueError&) {
      ADD_FAILURE() << "taken for damage, which would be replaced";
    } catch (const SaveError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.said));
    }
    // The failed load makes the folder refuse to save under this name, by either way of writing. A
    // rename would otherwise succeed, since it replaces a link or a FIFO as readily as a file.
    ExpectSaveError([&] { folder.Store<bool>("Setting", true); }, {"left as it is"});
    ExpectSaveError([&] { folder.WriteBytes("Setting", Bytes("x")); }, {"left as it is"});
    EXPECT_EQ(fs::symlink_status(entry).type(), kind);
    EXPECT_EQ(temp.Names(), std::set<std::string>{"Setting"}) << "no temporary file left";

    // Once it can be read, it is an entry like any other.
    fs::remove(entry);
    std::ofstream(entry) << "bool false\n";
    EXPECT_EQ(folder.Load<bool>("Setting"), false);
    folder.Store<bool>("Setting", true);
    EXPECT_EQ(folder.Load<bool>("Setting"), true);
  }
}

// ---- One game per folder

TEST(SaveFolderLock, ASecondGameOnTheFolderIsRefusedAndTouchesNothing) {
  TempFolder temp;
  const fs::path path = temp.path() / "save";
  // Held in an optional so that `reset` below can end the first game's hold while the test goes
  // on. Both folders live in one process, so the lock must keep two holders apart even there, and
  // the process named in the message is this one.
  std::optional<SaveFolder> first(std::in_place, path);
  EXPECT_EQ(first->Lock(), std::nullopt);
  first->Store<bool>("Setting", true);
  const auto names = TempFolder::NamesIn(path);

  SaveFolder second(path);
  try {
    second.Lock();
    ADD_FAILURE() << "a second game took the folder";
  } catch (const SaveFolderInUseError& error) {
    EXPECT_THAT(error.what(), AllOf(HasSubstr(path.string()), HasSubstr("in use by another game"),
                                    HasSubstr("(process " + std::to_string(::getpid()) + ")")));
    EXPECT_EQ(error.folder(), path);
  }
  // The refused folder leaves no file of its own behind, and entries can still be read through it.
  EXPECT_EQ(TempFolder::NamesIn(path), names);
  EXPECT_EQ(second.Load<bool>("Setting"), true);

  first.reset();
  EXPECT_EQ(second.Lock(), std::nullopt) << "the lock ends with the game that held it";
  EXPECT_THROW(SaveFolder(path).Lock(), SaveFolderInUseError);
}

// The save folder removed during play, and made again or not: the next save goes to the folder
// that the path names now, which the game holds from then on.
TEST(SaveFolderLock, AFolderRemovedDuringPlayIsOpenedAgainAndLockedOnTheNextSave) {
  for (const bool madeAgain : {true, false}) {
    SCOPED_TRACE(madeAgain ? "made again" : "left removed");
    TempFolder temp;
    const fs::path path = temp.path() / "save";
    SaveFolder folder(path);
    folder.Lock();
    folder.Store<bool>("Setting", true);
    fs::remove_all(path);
    if (madeAgain) {
      fs::create_directory(path);
    }
    EXPECT_FALSE(folder.Has("Setting"));
    folder.Store<bool>("Setting", false);
    EXPECT_EQ(folder.Load<bool>("Setting"), false);
    // Read by path, past the `SaveFolder`: a file written into the removed folder could still load
    // through an open handle but would not appear here.
    std::ifstream stored(path / "Setting");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stored), {}), "bool false\n");
    EXPECT_THROW(SaveFolder(path).Lock(), SaveFolderInUseError);
  }
}

// ---- Keeping a damaged entry aside

TEST(SaveKeepAside, CopiesTheBytesAndNeverOverwrites) {
  TempFolder temp;
  SaveFolder folder(temp.path());
  const auto damaged = Bytes(std::string("\0\x06\0\0\0\x01", 6));
  folder.WriteBytes("Quindle", damaged);
  folder.KeepAside("Quindle", "Quindle.damaged.1");
  EXPECT_EQ(folder.ReadBytes("Quindle.damaged.1"), damaged);
  EXPECT_EQ(folder.ReadBytes("Quindle"), damaged);

  // The entry has new bytes now, but the name to keep them under is taken; a second keep must fail
  // rather than replace the first copy.
  folder.WriteBytes("Quindle", Bytes("newer"));
  ExpectSaveError([&] { folder.KeepAside("Quindle", "Quindle.damaged.1"); },
                  {"\"Quindle.damaged.1\"", "File exists", "left as it was"});
  EXPECT_EQ(folder.ReadBytes("Quindle.damaged.1"), damaged);
  ExpectSaveError([&] { folder.KeepAside("Missing", "Other"); }, {"\"Missing\"", "no such entry"});
  EXPECT_FALSE(folder.Has("Other"));
  EXPECT_EQ(temp.Names(), (std::set<std::string>{"Quindle", "Quindle.damaged.1"}));
}

TEST(SaveKeepAside, AFailedCopyLeavesNothingBehind) {
  TempFolder temp;
  FaultyFileOps ops;
  SaveFolder folder(temp.path(), ops);
  folder.WriteBytes("Quindle", Bytes("damaged"));
  // Keeping works through a link, so the first fault strikes before the new name exists. The
  // second comes after it, when the name must be taken away again; a save, in contrast, leaves its
  // new entry in place when the folder flush fails.
  ops.FailNextLink(ENOSPC);
  EXPECT_THROW(folder.KeepAside("Quindle", "Quindle.damaged"), SaveError);
  ops.FailNextFolderFlush(EIO);
  EXPECT_THROW(folder.KeepAside("Quindle", "Quindle.damaged"), SaveError);
  EXPECT_EQ(temp.Names(), std::set<std::string>{"Quindle"});
}

// A damaged entry of any size is kept whole without being read, and replacing the entry later
// leaves the kept one as it was.
TEST(SaveKeepAside, KeepsAHugeEntryWholeAndApartFromTheEntry) {
  TempFolder temp;
  SaveFolder folder(temp.path());
  MakeSparseFile(temp.path() / "Quindle", std::uintmax_t{8} << 30);
  folder.KeepAside("Quindle", "Quindle.damaged");
  // A link gives both names the same file, so this save must bring in a new file under "Quindle";
  // writing into the old one would change the kept entry too.
  folder.WriteBytes("Quindle", Bytes("fresh"));
  EXPECT_EQ(fs::file_size(temp.path() / "Quindle.damaged"), std::uintmax_t{8} << 30);
  EXPECT_EQ(Text(folder.ReadBytes("Quindle")), "fresh");
}

}  // namespace
}  // namespace quindle
