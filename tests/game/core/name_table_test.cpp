#include "game/core/name_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/system/log.h"
#include "game/core/localized_text.h"
#include "tests/support/asset_fixture.h"

namespace {

// The name table is process-wide: these tests only undo what they change.
class NameTable : public AssetFixture {};

TEST_F(NameTable, IsStoredShiftedAndDecipheredOnce) {
  // Before any lookup the static data holds the shifted bytes.
  if (!isNameTableDeciphered()) {
    EXPECT_EQ(nameTable[289][0], static_cast<unsigned char>('P' - kNameTableShift));
    EXPECT_EQ(nameTable[1][0], static_cast<unsigned char>(0 - kNameTableShift));
  }
  loadLanguageTable();
  ASSERT_TRUE(isNameTableDeciphered());
  const std::string panel = getNameById(289);
  EXPECT_EQ(panel, "Panel_main");

  // Further start-up calls must not shift the bytes again.
  EXPECT_FALSE(decipherNameTable());
  loadLanguageTable();
  EXPECT_EQ(getNameById(289), panel);
  EXPECT_EQ(getNameById(1), "");
}

TEST_F(NameTable, SlotsOfThePopupLayoutsHaveTheirNames) {
  const struct {
    int slot;
    const char* name;
  } cases[] = {{286, "Mask_dim"},     {288, "Holder_panel"},   {289, "Panel_main"},  {290, "Button_close"},
               {300, "Holder_title"}, {436, "Button_confirm"}, {509, "Text_message"}};
  for (const auto& c : cases) {
    EXPECT_EQ(getNameById(c.slot), c.name) << c.slot;
    // Direct readers of the static data see the same text.
    EXPECT_STREQ(reinterpret_cast<const char*>(nameTable[c.slot]), c.name);
  }
}

TEST_F(NameTable, SlotTextEndsAtItsNulAndAtTheSlotEnd) {
  decipherNameTable();
  constexpr int kSlot = kNameTableSlots - 1;
  unsigned char saved[kNameTableSlotSize];
  std::memcpy(saved, nameTable[kSlot], sizeof saved);

  const std::string longest(kNameTableSlotSize - 1, 'x');
  std::memcpy(nameTable[kSlot], longest.c_str(), kNameTableSlotSize);
  EXPECT_EQ(getNameById(kSlot), longest);

  std::memcpy(nameTable[kSlot], "ab\0cd", 6);
  EXPECT_EQ(getNameById(kSlot), "ab");

  // A slot without any NUL never reads into the next one.
  std::memset(nameTable[kSlot], 'y', kNameTableSlotSize);
  EXPECT_EQ(getNameById(kSlot), std::string(kNameTableSlotSize, 'y'));

  std::memcpy(nameTable[kSlot], saved, sizeof saved);
}

TEST_F(NameTable, SlotsOutsideTheTableGiveTheEmptyText) {
  int warnings = 0;
  const auto previous = engine::Log::setSink([&](engine::LogLevel level, const std::string&) {
    if (level == engine::LogLevel::Warn) ++warnings;
  });
  EXPECT_EQ(getNameById(-1), "");
  EXPECT_EQ(getNameById(kNameTableSlots), "");
  engine::Log::setSink(previous);
  EXPECT_EQ(warnings, 2);
}

}  // namespace
